/*
 * Turns game events into progress on today's record, pays claims and computes the looks that the
 * views draw. An event reaches Count with its quest kind, which runs the handlers
 * SetupQuestListener built for that kind, and each handler advances one position of the record
 * through CountPosition. Claims change and save the record before paying, then Refresh recomputes
 * the looks. Views learn of new looks through OnLooksChanged.
 */
#include "progression/QuestManager.h"

#include <algorithm>

#include "content/Library.h"
#include "data/PlayDataManager.h"
#include "data/PlayDataManagerState.h"
#include "data/RecordManager.h"
#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "events/QuestEvent.h"
#include "events/ScoreEvent.h"
#include "events/UIEvent.h"
#include "events/UIFlowMessage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "progression/ChestDraw.h"
#include "progression/ItemBoxResultController.h"
#include "progression/QuestData.h"
#include "progression/RandomBoxBalanceData.h"
#include "progression/RankPassManager.h"
#include "time/WorldTimeAPIReciever.h"

namespace Quorvel {

namespace {
constexpr std::string_view Category = "Quest";

int RequiredOf(EQuest quest) {
    return Library::Has<QuestDataLibrary>() ? Library::Quest().RequiredOf(quest) : 1;
}

// Counts claimed quests only; one that is complete but still unclaimed is left out.
int RewardedCount(const QuestPlayData& record) {
    return static_cast<int>(std::count_if(record.SubQuests.begin(), record.SubQuests.end(),
                                          [](const SubQuestPlayData& q) { return q.State == EQuestState::Rewarded; }));
}

// A view whose reference is empty counts as hidden, as does an active one under an inactive
// parent.
bool IsVisible(const Engine::Ref<Engine::GameObject>& view) {
    const Engine::GameObject* o = view.Get();
    return o && o->ActiveInHierarchy();
}
}  // namespace

void QuestManager::Awake() {
    // An instance that fails to claim the single slot subscribes to nothing; otherwise one game
    // event would be counted by two managers.
    if (!ClaimInstance(this)) return;
    Events().QV.OnDayChanged.AddListener(this, [this] { OnDayChanged(); });
    Events().QV.RenewDailyQuest.AddListener(this, [this] { SetupQuestListener(); });
    Events().Quest.OnKillEnemy.AddListener(this, [this] { Count(EQuest::KillEnemy); });
    Events().Quest.OnHitWeakpoint.AddListener(this, [this] { Count(EQuest::HitWeakpoint); });
    Events().Quest.OnCombo.AddListener(this, [this] { Count(EQuest::Combo); });
    Events().Quest.OnDefeatBoss.AddListener(this, [this] { Count(EQuest::BossClear); });
    Events().Quest.OnOpenItemBox.AddListener(this, [this] { Count(EQuest::OpenChest); });
    Events().Quest.OnPickupBonusGold.AddListener(this, [this] { Count(EQuest::BonusGold); });
    Events().Quest.OnUseHypershot.AddListener(this, [this] { Count(EQuest::UseHypershot); });
}

// The enum's value picks the handler list. An empty list, as after ClearQuestListener, means the
// event is simply dropped.
void QuestManager::Count(EQuest quest) {
    // Copied: a handler may complete a quest, and the completion may rebuild the lists.
    const std::vector<std::function<void()>> handlers = callbacks[static_cast<std::size_t>(quest)];
    for (const auto& handler : handlers) handler();
}

void QuestManager::SetupQuestListener() {
    // Clearing first makes repeated calls harmless: a second set of handlers would count each
    // event twice.
    ClearQuestListener();
    const auto& record = PlayDataManager::QuestToday();
    if (!record) return;
    for (std::size_t i = 0; i < record->SubQuests.size(); ++i) {
        const auto kind = static_cast<std::size_t>(record->SubQuests[i].Quest);
        if (kind >= callbacks.size()) continue;
        // Captures the position, not a reference to the quest, so the record is looked up afresh
        // at each event.
        callbacks[kind].push_back([this, i] { CountPosition(static_cast<int>(i)); });
    }
}

void QuestManager::ClearQuestListener() {
    for (auto& list : callbacks) list.clear();
}

bool QuestManager::IsCounting() const {
    return std::any_of(callbacks.begin(), callbacks.end(), [](const auto& list) { return !list.empty(); });
}

// Checks the record and the position again, since the record may have been replaced after the
// handler was built.
void QuestManager::CountPosition(int index) {
    auto& record = PlayDataManager::State().QuestPlayData;
    if (!record || index < 0 || index >= static_cast<int>(record->SubQuests.size())) return;
    SubQuestPlayData& quest = record->SubQuests[static_cast<std::size_t>(index)];
    const int required = RequiredOf(quest.Quest);
    // Stops at the goal. With a goal of 3, the third event raises the count from 2 to 3 and
    // completes the quest, and a fourth returns here.
    if (quest.Count >= required) return;
    ++quest.Count;
    // Counts below the goal reach the file with the record's next write.
    if (quest.Count >= required) PlayDataManager::SetSubQuestComplete(index);
}

void QuestManager::OnDayChanged() {
    PlayDataManager::SetNewDailyQuest(WorldTimeAPIReciever::Local().Date());
    if (IsVisible(LobbyUIView)) UpdateMissionButton();
    if (IsVisible(SubQuestUIView)) OnOpenQuestDetails();
}

void QuestManager::UpdateMissionButton() {
    if (!PlayDataManager::QuestToday()) PlayDataManager::SetNewDailyQuest(WorldTimeAPIReciever::Local().Date());
    // Read after the line above, which may just have made the record. If there is still none,
    // progress stays 0 and the badge stays hidden.
    const auto& record = PlayDataManager::QuestToday();
    MissionButton = {};
    // Without a trusted day nothing is counted or paid, so the button stays covered.
    MissionButton.Blocked = !WorldTimeAPIReciever::IsValid();
    if (record) {
        // Two claimed quests fill the bar to 2 / 3, about 0.67, whether or not the third is
        // complete.
        MissionButton.Progress = std::clamp(static_cast<float>(RewardedCount(*record)) / 3.0f, 0.0f, 1.0f);
        // The badge stands for a reward ready to be claimed, from a single quest or from the
        // all-clear row.
        MissionButton.BadgeShown =
            record->AllClearState == EQuestState::Complete ||
            std::any_of(record->SubQuests.begin(), record->SubQuests.end(),
                        [](const SubQuestPlayData& q) { return q.State == EQuestState::Complete; });
    }
    OnLooksChanged.Invoke();
}

void QuestManager::BlockMissionButton() {
    MissionButton = {};
    MissionButton.Blocked = true;
    OnLooksChanged.Invoke();
}

void QuestManager::OnOpenQuestDetails() {
    // Emptied before the record is checked, so a day without one leaves no rows and the popup
    // hides its viewers.
    Rows.clear();
    const auto& record = PlayDataManager::QuestToday();
    if (!record) {
        OnLooksChanged.Invoke();
        return;
    }
    for (const SubQuestPlayData& quest : record->SubQuests) {
        SubQuestRowState row;
        row.Quest = quest.Quest;
        row.State = quest.State;
        switch (quest.State) {
            case EQuestState::Complete:
                row.ButtonColor = row.FrameColor = CompleteFrameColor;
                row.GiftColor = GiftColor;
                row.BarColor = CompleteBarColor;
                break;
            case EQuestState::Rewarded:
                row.ButtonColor = row.GiftColor = DisabledColor;
                row.FrameColor = CompleteFrameColor;
                row.BarColor = CompleteBarColor;
                break;
            case EQuestState::Accepted:
                row.ButtonColor = row.GiftColor = DisabledColor;
                row.FrameColor = AcceptedFrameColor;
                row.BarColor = AcceptedBarColor;
                break;
        }
        // A quest still in progress keeps its claim button, drawn in the disabled color; claiming
        // is what swaps it for the check mark.
        row.ClaimShown = quest.State != EQuestState::Rewarded;
        row.CheckShown = !row.ClaimShown;
        const int required = RequiredOf(quest.Quest);
        row.CounterText = "( " + std::to_string(quest.Count) + " / " + std::to_string(required) + " )";
        // A count of 4 towards 5 gives 0.8. The clamp covers a stored count above the goal, as
        // when the table's goal has been lowered since.
        row.Progress = std::clamp(static_cast<float>(quest.Count) / static_cast<float>(required), 0.0f, 1.0f);
        Rows.push_back(row);
    }
    const bool complete = record->AllClearState == EQuestState::Complete;
    AllClearRow.ButtonColor = complete ? AllMissionColor : DisabledColor;
    AllClearRow.GiftColor = complete ? GiftColor : DisabledColor;
    AllClearRow.ClaimShown = record->AllClearState != EQuestState::Rewarded;
    AllClearRow.Rewarded = RewardedCount(*record);
    OnLooksChanged.Invoke();
}

// The button goes first because UpdateMissionButton makes today's record when there is none, and
// the rows are then built from it.
void QuestManager::Refresh() {
    UpdateMissionButton();
    OnOpenQuestDetails();
}

// The reward depends on the quest's position in the day's list, not on its kind.
void QuestManager::OnClickSubQuestButton(int index) {
    auto& record = PlayDataManager::State().QuestPlayData;
    if (!record || index < 0 || index >= static_cast<int>(record->SubQuests.size())) return;
    SubQuestPlayData& quest = record->SubQuests[static_cast<std::size_t>(index)];
    // A second tap finds the state already Rewarded and ends here without paying again.
    if (quest.State != EQuestState::Complete) return;
    quest.State = EQuestState::Rewarded;
    record->SetDirty();
    // The claimed state is saved ahead of the payment, so the quest is no longer open to a claim
    // when its reward is added.
    record->Save();
    switch (index) {
        case 0:
            PlayDataManager::UpdateGold(FirstQuestGold, false);
            PlayDataManager::Save();
            Events().UI.UpdateGoldUIStatus.Invoke();
            break;
        case 1:
            PlayDataManager::UpdateGem(SecondQuestGems, false);
            PlayDataManager::Save();
            Events().UI.UpdateGemUIStatus.Invoke();
            break;
        default: {
            const int rank = RankPassManager::GetCurrentRank();
            // Half the distance from the current rank's cutline to the next: cutlines of 100 and
            // 250 pay 75, and an odd distance rounds down.
            const int amount = (RankPassManager::GetCutline(rank + 1) - RankPassManager::GetCutline(rank)) / 2;
            Events().Score.AddRankScore.Invoke(amount);
            // The score is sent out as an event, and the save that follows goes to the records
            // rather than the player data.
            RecordManager::Save();
            Events().UI.ShowRank.Invoke();
            break;
        }
    }
    // Runs once the new state is set and before Refresh, so the redraw includes any change it
    // makes to the all-clear state.
    PlayDataManager::CheckAllQuestIsRewarded();
    Refresh();
}

void QuestManager::OnClickAllClearButton() {
    auto& record = PlayDataManager::State().QuestPlayData;
    if (!record || record->AllClearState == EQuestState::Rewarded) return;
    // Works from the quests themselves: three claimed of three passes, two of three returns. The
    // empty check is needed because zero claimed of zero would also match.
    if (RewardedCount(*record) != static_cast<int>(record->SubQuests.size()) || record->SubQuests.empty()) return;
    // Drawn before anything changes, so a table without an item of the drawn grade loses nothing.
    const EItemGrade grade =
        Library::Has<RandomBoxBalanceData>() ? Library::RandomBoxRate().PickOne(EChest::GEM) : EItemGrade::Normal;
    const std::optional<EItem> item = ChestDraw::RandomItemByGrade(grade);
    if (!item) {
        Engine::Log::Error(Category, "the all-clear chest drew grade {} but no item has it; the reward stays open",
                           EnumName(grade));
        return;
    }
    // Marked before the item is added, so another tap returns at the first check above.
    record->AllClearState = EQuestState::Rewarded;
    record->SetDirty();
    record->Save();
    PlayDataManager::AddItem(*item);
    PlayDataManager::Save();
    // The item is already added and saved by now, so without a controller only the result display
    // is skipped.
    if (ItemBoxResultController* gacha = GachaController.Get()) gacha->Setup(EChest::GEM, *item);
    Refresh();
    Events().QV.UpdateIfItemIsFull.Invoke();
}

// Asks the UI flow to close the list instead of hiding the popup directly.
void QuestManager::OnClickCloseButton() {
    SendUIFlowMessage(UIFlowMessage::CloseQuestDetail);
}

}  // namespace Quorvel
