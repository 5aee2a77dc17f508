/*
 * Turns the stored rank score and the list of claimed rewards into what the lobby and the ladder
 * show, and carries out claims. Score events and lobby shows run the same refresh: row marks
 * first, then the button state, then OnLooksChanged. A tap on a reward arrives as an event
 * carrying its index and goes through ClaimReward, which checks, draws, records and pays in that
 * order. The layout and label methods are static and work only from the tables and their
 * arguments.
 */
#include "progression/RankPassManager.h"

#include <algorithm>

#include "data/PlayDataManager.h"
#include "data/PlayDataSeams.h"
#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "events/ScoreEvent.h"
#include "events/ShopEvent.h"
#include "events/UIEvent.h"
#include "events/UIFlowMessage.h"
#include "platform/core/Log.h"
#include "progression/ChestDraw.h"
#include "progression/ItemBoxResultController.h"
#include "state/GameState.h"
#include "ui/PopupManager.h"

namespace Quorvel {

namespace {
constexpr std::string_view Category = "RankPass";

bool IsClaimed(int index) {
    const auto& list = PlayDataManager::RankPass().RewardedList;
    return std::find(list.begin(), list.end(), index) != list.end();
}

// Callers must pass one of the three box kinds, because every other reward also falls through to
// the daily chest.
EChest ChestOf(ERewardType reward) {
    switch (reward) {
        case ERewardType::GoldBox:
            return EChest::GOLD;
        case ERewardType::GemBox:
            return EChest::GEM;
        default:
            return EChest::DAILY;
    }
}

// Share of the way between two cut-lines: with cuts 100 and 300, a score of 150 gives 0.25. A
// target cut that is not above the start, such as the -1 of a rank the table lacks, counts as
// full, which also avoids a division by zero.
float ProgressBetween(int rankScore, int rank, int nextRank) {
    const int from = RankPassManager::GetCutline(rank);
    const int to = RankPassManager::GetCutline(nextRank);
    if (to <= from) return 1.0f;
    return std::clamp(static_cast<float>(rankScore - from) / static_cast<float>(to - from), 0.0f, 1.0f);
}
}  // namespace

void RankPassManager::Awake() {
    if (!ClaimInstance(this)) return;
    // Set only for the component that won the single instance, so that destroying a rejected
    // duplicate does not uninstall the table the real one installed.
    isInstance = true;
    (void)Tables();
    struct RankOfScoreTable final : IRankTable {
        int RankOfScore(int score) override { return GetRank(score); }
    };
    // The adapter calls only the static GetRank, so it holds no pointer to this component.
    InstallSeam<IRankTable>(std::make_unique<RankOfScoreTable>());
    // Rank score comes from finished runs and the third daily quest; the lobby's widget follows it at once.
    Events().Score.AddRankScore.AddListener(this, [this](int) { RefreshForLobby(); });
    // The amount in the event is ignored; the refresh reads the stored score again, so the score
    // must be stored before this listener runs.
    Events().Score.AddFinalKillScore.AddListener(this, [this](int) { RefreshForLobby(); });
    Events().UI.OnClickRankPassFreeRewardButton.AddListener(this, [this](int index) { ClaimReward(index); });
    // Both tracks end in the same claim, because a reward index is unique across the whole reward
    // list.
    Events().UI.OnClickRankPassPaidRewardButton.AddListener(this, [this](int index) { ClaimReward(index); });
}

void RankPassManager::OnDestroy() {
    if (!isInstance) return;
    UninstallSeam<IRankTable>();
}

void RankPassManager::RefreshForLobby() {
    // The marks and the button must be current before the event is raised, since its listeners
    // read them from this object.
    UpdateRankPassSetupData();
    LobbyButton = UpdateRankPassButton();
    OnLooksChanged.Invoke();
}

int RankPassManager::GetCurrentRank() {
    return GetRank(PlayDataManager::RankPass().RankScore);
}

// Every refusal returns before anything is stored or paid, so a failed claim can be tried again.
bool RankPassManager::ClaimReward(int index) {
    if (IsClaimed(index)) return false;
    const RankPassReward* reward = Tables().GetRewardData(index);
    if (!reward) {
        Engine::Log::Error(Category, "reward {} is not in the rank-pass rewards; nothing is claimed", index);
        return false;
    }
    const int rank = GetCurrentRank();
    // Up to rank 998 the reward needs an order whose rank is reached. From 999 on this test is
    // skipped, and a reward that no order names can be claimed too.
    if (rank <= 998) {
        const RankPassOrder* order = Tables().OrderOfReward(index);
        if (!order || rank < order->Rank) return false;
    }
    // What a chest or skin pays is settled before the claim is stored, so a reward that cannot be paid
    // stays open instead of being lost.
    std::vector<EItem> items;
    if (reward->Reward == ERewardType::GoldBox || reward->Reward == ERewardType::GemBox ||
        reward->Reward == ERewardType::DailyBox) {
        // The items are drawn once here and handed to PayReward, so what is added to the player
        // and what is displayed are the same draw.
        items = ChestDraw::DrawItems(ChestOf(reward->Reward), reward->Value);
        if (items.empty()) {
            Engine::Log::Error(Category, "reward {}: its chest gives no item; the reward stays open", index);
            return false;
        }
    } else if (reward->Reward == ERewardType::Skin && !EnumFromInt<EBallName>(reward->Value)) {
        Engine::Log::Error(Category, "reward {} names ball skin {}, which does not exist; the reward stays open", index,
                           reward->Value);
        return false;
    }
    // The claim is recorded before paying, so a second claim of this index raised by a listener
    // during the payout is refused by IsClaimed. The button is worked out last, when this reward
    // no longer counts as waiting.
    PlayDataManager::AddRewardedRankPass(index);
    UpdateRankPassSetupData();
    PayReward(*reward, items);
    LobbyButton = UpdateRankPassButton();
    OnLooksChanged.Invoke();
    return true;
}

void RankPassManager::PayReward(const RankPassReward& reward, const std::vector<EItem>& items) {
    switch (reward.Reward) {
        case ERewardType::Gold:
        case ERewardType::Gem: {
            const bool gold = reward.Reward == ERewardType::Gold;
            if (gold) {
                PlayDataManager::UpdateGold(reward.Value, false);
            } else {
                PlayDataManager::UpdateGem(reward.Value, false);
            }
            PlayDataManager::Save();
            // The counters show the new amount at once, whatever the purchase popup does.
            if (gold) {
                Events().UI.UpdateGoldUIStatus.Invoke();
            } else {
                Events().UI.UpdateGemUIStatus.Invoke();
            }
            // The popup is opened before the event goes out, so a listener it registers while
            // opening is already in place.
            PopupManager::ShowPopup("BuyCurrencyPopup");
            Events().Shop.OnBuyCurrency.Invoke(nullptr, gold ? EPayment::Gold : EPayment::Gem, reward.Value);
            break;
        }
        case ERewardType::GoldBox:
        case ERewardType::GemBox:
        case ERewardType::DailyBox: {
            const EChest chest = ChestOf(reward.Reward);
            for (EItem item : items) PlayDataManager::AddItem(item);
            PlayDataManager::Save();
            // The items are added and saved by now, so without a result display only the
            // presentation is lost.
            if (ItemBoxResultController* gacha = GachaController.Get(); gacha && !items.empty()) {
                gacha->Setup(chest, items);
            }
            Events().QV.UpdateIfItemIsFull.Invoke();
            break;
        }
        case ERewardType::Skin: {
            const auto ball = EnumFromInt<EBallName>(reward.Value);
            // ClaimReward has already turned away values that name no ball skin; this check guards
            // the dereferences below.
            if (!ball) return;
            PlayDataManager::UnlockBallSkin(*ball);
            PopupManager::ShowPopup("BallSkinGetPopup");
            Events().QV.OnGetBallSkinByRankPass.Invoke(*ball);
            break;
        }
    }
}

void RankPassManager::UpdateRankPassSetupData() {
    const RankPassTables& tables = Tables();
    const std::vector<int> open = tables.GetOpenIndexes(GetCurrentRank());
    const auto isOpen = [&](int index) { return std::find(open.begin(), open.end(), index) != open.end(); };
    // Orders and rewards are copied into the rows once; later calls recompute only the two marks.
    if (!rowsBuilt) {
        ListRowSetupData.clear();
        for (const RankPassOrder& order : tables.OrderList) {
            RankPassRowSetupData row;
            row.Order = order.Order;
            row.Rank = order.Rank;
            if (const RankPassReward* r = tables.GetRewardData(order.Paid)) row.Paid.Reward = *r;
            if (const RankPassReward* r = tables.GetRewardData(order.Free)) row.Free.Reward = *r;
            ListRowSetupData.push_back(row);
        }
        rowsBuilt = true;
    }
    for (RankPassRowSetupData& row : ListRowSetupData) {
        // The loop goes over pointers so that the marks are written into the row's own slots and
        // not into copies.
        for (RankPassRowSlotSetupData* slot : {&row.Paid, &row.Free}) {
            slot->Opened = isOpen(slot->Reward.Index);
            slot->Rewarded = IsClaimed(slot->Reward.Index);
        }
    }
}

// Target 7 gives 0 to 17, 50 gives 40 to 60, and 110 gives 100 to 113. The two cases for the top
// meet without a jump, as 103 + 10 is already 113.
std::pair<int, int> RankPassManager::WindowOf(int targetOrder) {
    const int lowest = targetOrder <= 10 ? 0 : targetOrder - 10;
    const int highest = targetOrder < 104 ? targetOrder + 10 : LastRowIndex;
    return {lowest, highest};
}

// The half row taken off places the position between the target and the row below it: target 50 in
// 40 to 60 gives 9.5 / 20 = 0.475. Target 0 would give a negative value and is clamped to 0. A
// window without height returns 0 before the division.
float RankPassManager::ScrollPositionOf(int targetOrder, int lowestOrder, int highestOrder) {
    if (highestOrder <= lowestOrder) return 0.0f;
    return std::clamp(
        (static_cast<float>(targetOrder - lowestOrder) - 0.5f) / static_cast<float>(highestOrder - lowestOrder), 0.0f,
        1.0f);
}

RankPassLadderLayout RankPassManager::LadderLayout(int rankScore) {
    RankPassLadderLayout layout;
    const int rank = GetRank(rankScore);
    // With every order open the last one becomes the target and Progress stays empty. With no
    // orders at all the target stays 0 and the window is 0 to 10.
    if (const RankPassOrder* next = Tables().GetNextOrder(rank)) {
        layout.TargetOrder = next->Order;
        layout.Progress = ProgressBetween(rankScore, rank, next->Rank);
    } else if (const RankPassOrder* last = Tables().GetLastOrder()) {
        layout.TargetOrder = last->Order;
    }
    std::tie(layout.LowestOrder, layout.HighestOrder) = WindowOf(layout.TargetOrder);
    layout.ScrollPosition = ScrollPositionOf(layout.TargetOrder, layout.LowestOrder, layout.HighestOrder);
    return layout;
}

RankPassButtonState RankPassManager::UpdateRankPassButton() {
    RankPassButtonState state;
    const int score = PlayDataManager::RankPass().RankScore;
    state.CurrentRank = GetRank(score);
    for (int index : Tables().GetOpenIndexes(state.CurrentRank)) {
        // An index without reward data can never be claimed, so counting it would keep the plate
        // shown for good.
        if (Tables().GetRewardData(index) && !IsClaimed(index)) state.PlateShown = true;
    }
    // Past the last order the defaults stand: no target rank and a full bar.
    if (const RankPassOrder* next = Tables().GetNextOrder(state.CurrentRank)) {
        state.NextTargetRank = next->Rank;
        state.Progress = ProgressBetween(score, state.CurrentRank, next->Rank);
    }
    return state;
}

std::string RankPassManager::RewardText(const RankPassReward& reward) {
    switch (reward.Reward) {
        case ERewardType::GoldBox:
        case ERewardType::GemBox:
        case ERewardType::DailyBox:
            return "X " + std::to_string(reward.Value);
        case ERewardType::Gold:
        case ERewardType::Gem:
            return std::to_string(reward.Value);
        // The value of a skin is its enum number and not an amount, so the label is fixed.
        case ERewardType::Skin:
            return "X 1";
    }
    return {};
}

void RankPassManager::OnClickCloseButton() {
    SendUIFlowMessage(UIFlowMessage::CloseRankPassDetail);
}

}  // namespace Quorvel
