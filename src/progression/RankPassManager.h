#pragma once
// The rank pass: the rank of the player's rank score, the ladder of orders
// and the claiming of their rewards on both tracks. Every opened reward can be
// claimed once; the claim is stored at once, then paid (gold, gems, a chest of
// random items or a ball skin), saved, and shown.
//
// While it lives it answers the player data's rank-of-score question, so a
// rank rise after a run is announced in the lobby.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"
#include "progression/RankPassTables.h"
#include "types/EItem.h"

namespace Quorvel {

class ItemBoxResultController;

struct RankPassRowSlotSetupData {
    RankPassReward Reward;
    bool Opened = false;
    bool Rewarded = false;
};

struct RankPassRowSetupData {
    int Order = 0;
    int Rank = 0;
    RankPassRowSlotSetupData Paid;
    RankPassRowSlotSetupData Free;
};

/// Which rows of the ladder are shown and where it scrolls to.
struct RankPassLadderLayout {
    /// The order whose row carries the progress bar, or the last order when every order is open.
    int TargetOrder = 0;
    int LowestOrder = 0;
    int HighestOrder = 10;
    /// Normalised vertical scroll position (1 = top).
    float ScrollPosition = 0.0f;
    /// Progress from the current rank's cut-line to the next order's rank, 0..1; none past the last order.
    std::optional<float> Progress;
};

/// The lobby's rank-pass button.
struct RankPassButtonState {
    /// Some open reward waits to be claimed: the plate and its badge are shown instead of the progress.
    bool PlateShown = false;
    int CurrentRank = 0;
    /// The next order's rank, none past the last order.
    std::optional<int> NextTargetRank;
    float Progress = 1.0f;
};

class RankPassManager : public Engine::Component, public Engine::SingleInstance<RankPassManager> {
public:
    static constexpr int LastRowIndex = 113;

    /// The chest-result display for box rewards (optional).
    Engine::Ref<ItemBoxResultController> GachaController;
    std::vector<RankPassRowSetupData> ListRowSetupData;
    /// The lobby button's latest look, refreshed on every lobby show (RefreshForLobby) and after every claim.
    RankPassButtonState LobbyButton;
    /// Raised after the rows' marks and the lobby button's look changed, for the views that show them.
    Engine::Event<> OnLooksChanged;
    /// The ladder's popup.
    static constexpr std::string_view DetailPopupName = "RankPassDetailPopup";

    void Awake() override;
    /// What the lobby refreshes on every show: the rows' opened and claimed marks, then its button.
    void RefreshForLobby();
    void OnDestroy() override;

    static const RankPassTables& Tables() { return RankPassTables::Current(); }
    static int GetRank(int score) { return Tables().GetRank(score); }
    static int GetCurrentRank();
    static int GetCutline(int rank) { return Tables().GetCutline(rank); }

    /// Claims the reward `index` (either track). False when it is unknown, not yet open or already claimed.
    bool ClaimReward(int index);
    /// Refreshes each row's opened and claimed marks (the rows are built on the first call).
    void UpdateRankPassSetupData();
    static RankPassLadderLayout LadderLayout(int rankScore);
    /// The window shown for a target order: ten orders either side, the top capped at the last row.
    static std::pair<int, int> WindowOf(int targetOrder);
    static float ScrollPositionOf(int targetOrder, int lowestOrder, int highestOrder);
    static RankPassButtonState UpdateRankPassButton();
    /// The reward's label on its slot: "X n" for chests, the amount for currency, "X 1" for a skin.
    static std::string RewardText(const RankPassReward& reward);
    void OnClickCloseButton();

private:
    void PayReward(const RankPassReward& reward, const std::vector<EItem>& items);
    bool rowsBuilt = false;
    bool isInstance = false;
};

}  // namespace Quorvel
