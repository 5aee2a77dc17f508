#pragma once
// The daily quests: counts the game's events towards today's three quests,
// pays claimed quests (first gold, second gems, third rank score) and the
// all-clear chest, and keeps the mission button and the quest rows' looks up
// to date. Today's record itself lives in the player data.
//
// Counting runs only while the trusted day is known: QuestListenerUpdater
// builds the counters when the trusted time becomes valid and clears them
// while it is being fetched or cannot be had.

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"
#include "types/EQuest.h"
#include "types/EQuestState.h"

namespace Quorvel {

class ItemBoxResultController;

/// The lobby's mission button.
struct MissionButtonState {
    /// Covered while the trusted time is not available.
    bool Blocked = false;
    /// Rewarded quests / 3.
    float Progress = 0.0f;
    bool BadgeShown = false;
};

/// One quest row of the detail view.
struct SubQuestRowState {
    EQuest Quest = EQuest::KillEnemy;
    EQuestState State = EQuestState::Accepted;
    Engine::Color ButtonColor;
    Engine::Color FrameColor;
    Engine::Color GiftColor;
    Engine::Color BarColor;
    bool ClaimShown = true;
    bool CheckShown = false;
    /// "( count / required )".
    std::string CounterText;
    float Progress = 0.0f;
};

struct AllClearRowState {
    Engine::Color ButtonColor;
    Engine::Color GiftColor;
    bool ClaimShown = true;
    int Rewarded = 0;
};

class QuestManager : public Engine::Component, public Engine::SingleInstance<QuestManager> {
public:
    static constexpr int FirstQuestGold = 1300;
    static constexpr int SecondQuestGems = 130;
    /// The quest list's popup.
    static constexpr std::string_view DetailPopupName = "QuestDetailPopup";

    Engine::Ref<Engine::GameObject> LobbyUIView;
    Engine::Ref<Engine::GameObject> SubQuestUIView;
    Engine::Ref<ItemBoxResultController> GachaController;
    Engine::Color AcceptedFrameColor = Engine::Color::White();
    Engine::Color AcceptedBarColor = Engine::Color::White();
    Engine::Color CompleteFrameColor = Engine::Color::White();
    Engine::Color CompleteBarColor = Engine::Color::White();
    Engine::Color AllMissionColor = Engine::Color::White();
    Engine::Color GiftColor = Engine::Color::White();
    Engine::Color DisabledColor{0.5f, 0.5f, 0.5f, 1.0f};

    /// The latest looks, refreshed by UpdateMissionButton and OnOpenQuestDetails.
    MissionButtonState MissionButton;
    std::vector<SubQuestRowState> Rows;
    AllClearRowState AllClearRow;
    /// Raised after the looks above changed, for the views that show them.
    Engine::Event<> OnLooksChanged;

    void Awake() override;

    /// Makes today's record when there is none, then refreshes the mission button.
    void UpdateMissionButton();
    /// Refreshes the three rows and the all-clear row.
    void OnOpenQuestDetails();
    /// Rebuilds the counters from today's record.
    void SetupQuestListener();
    void ClearQuestListener();
    /// True while some quest kind is being counted.
    bool IsCounting() const;

    void OnClickSubQuestButton(int index);
    void OnClickAllClearButton();
    void OnClickCloseButton();

    /// The mission button while the trusted time is not available.
    void BlockMissionButton();

private:
    void Count(EQuest quest);
    void CountPosition(int index);
    void OnDayChanged();
    void Refresh();

    std::array<std::vector<std::function<void()>>, 7> callbacks;
};

}  // namespace Quorvel
