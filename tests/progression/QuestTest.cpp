/*
 * Plays the day's three quests through the game's event hub and checks the stored record together
 * with what the manager's button and rows show. Raise fires the event of one quest kind, the
 * manager's counting writes to the record behind PlayDataManager::QuestToday(), and claims move on
 * from there to gold, gems, rank score and items. The fixture sets a valid trusted time before it
 * adds the manager, because counting depends on it. The last test needs no running game and only
 * reads a goal table from text.
 */
#include <gtest/gtest.h>

#include <set>

#include "ProgressionFixture.h"
#include "content/Library.h"
#include "data/PlayDataManager.h"
#include "data/PlayDataManagerState.h"
#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "events/QuestEvent.h"
#include "events/UIEvent.h"
#include "progression/QuestData.h"
#include "progression/QuestListenerUpdater.h"
#include "progression/QuestManager.h"
#include "progression/RankPassManager.h"
#include "time/NIMTimeHandler.h"
#include "time/WorldTimeAPIReciever.h"

namespace Quorvel {

namespace {
// The value and its event are often named differently, as with OpenChest and OnOpenItemBox. A kind
// without a case raises nothing, so a new EQuest value needs one here or Complete() leaves its
// count where it was.
void Raise(EQuest quest) {
    switch (quest) {
        case EQuest::KillEnemy:
            Events().Quest.OnKillEnemy.Invoke();
            break;
        case EQuest::HitWeakpoint:
            Events().Quest.OnHitWeakpoint.Invoke();
            break;
        case EQuest::Combo:
            Events().Quest.OnCombo.Invoke();
            break;
        case EQuest::BossClear:
            Events().Quest.OnDefeatBoss.Invoke();
            break;
        case EQuest::OpenChest:
            Events().Quest.OnOpenItemBox.Invoke();
            break;
        case EQuest::BonusGold:
            Events().Quest.OnPickupBonusGold.Invoke();
            break;
        case EQuest::UseHypershot:
            Events().Quest.OnUseHypershot.Invoke();
            break;
    }
}
}  // namespace

class ProgressionQuestManager : public ProgressionFixture {
protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        // The trusted clock has answered with the device's time (its object stays inactive, so it does not
        // start fetching).
        Engine::GameObject& clock = runtime->GetScene().CreateObject("Clock");
        // Switched off before the component goes on, so the component is never on an active
        // object.
        clock.SetActive(false);
        clock.AddComponent<WorldTimeAPIReciever>().SetByLocalTime();
        Engine::GameObject& lobby = runtime->GetScene().CreateObject("Lobby");
        manager = &lobby.AddComponent<QuestManager>();
        manager->AllMissionColor = Engine::Color(1.0f, 0.8f, 0.2f, 1.0f);
        updater = &lobby.AddComponent<QuestListenerUpdater>();
        rankPass = &lobby.AddComponent<RankPassManager>();
        runtime->RunFrame();
        manager->UpdateMissionButton();
        // A fatal failure in SetUp keeps the test body from running, so Sub() and Complete() can
        // dereference the record unchecked.
        ASSERT_TRUE(PlayDataManager::QuestToday());
    }
    /// Completes quest `index` by raising its event as often as its goal says.
    void Complete(int index) {
        const EQuest quest = PlayDataManager::QuestToday()->SubQuests[static_cast<std::size_t>(index)].Quest;
        // Raises the full goal whatever the count already is. After one earlier event a goal of 5
        // gets 6 events, which is harmless because the count stops at the goal.
        for (int i = 0; i < Library::Quest().RequiredOf(quest); ++i) Raise(quest);
    }
    const SubQuestPlayData& Sub(int index) const {
        // Looks the record up on each call, so checks made after a day change read the new quests.
        return PlayDataManager::QuestToday()->SubQuests[static_cast<std::size_t>(index)];
    }

    // These point into the running game's scene and are set only in SetUp, so after Restart() a
    // test reads PlayDataManager instead.
    QuestManager* manager = nullptr;
    QuestListenerUpdater* updater = nullptr;
    RankPassManager* rankPass = nullptr;
};

TEST_F(ProgressionQuestManager, CountsToTheGoalAndNoFurther) {
    const std::set<EQuest> kinds{Sub(0).Quest, Sub(1).Quest, Sub(2).Quest};
    // Distinct kinds matter: if two quests shared one, a single event would count for both and the
    // zero checks at the end would fail.
    EXPECT_EQ(kinds.size(), 3u);
    const EQuest quest = Sub(0).Quest;
    const int required = Library::Quest().RequiredOf(quest);
    Raise(quest);
    EXPECT_EQ(Sub(0).Count, 1);
    // A goal of 1 is already met by the first event, so the expected state depends on the drawn
    // quest.
    EXPECT_EQ(Sub(0).State, required == 1 ? EQuestState::Complete : EQuestState::Accepted);
    Complete(0);
    EXPECT_EQ(Sub(0).Count, required);
    EXPECT_EQ(Sub(0).State, EQuestState::Complete);
    manager->UpdateMissionButton();
    EXPECT_TRUE(manager->MissionButton.BadgeShown);
    // A kind not among today's quests counts nowhere.
    for (const auto& e : EnumEntries<EQuest>()) {
        // Quests 1 and 2 have had no event of their own, so any count they show would come from a
        // foreign kind.
        if (!kinds.contains(e.value)) Raise(e.value);
    }
    EXPECT_EQ(Sub(1).Count, 0);
    EXPECT_EQ(Sub(2).Count, 0);
}

TEST_F(ProgressionQuestManager, ClaimsPayByPositionAndTheAllClearPaysOnceAcrossRestarts) {
    // Claiming before completion does nothing.
    manager->OnClickSubQuestButton(0);
    EXPECT_EQ(PlayDataManager::Gold(), 0);
    manager->OnClickAllClearButton();
    EXPECT_EQ(PlayDataManager::QuestToday()->AllClearState, EQuestState::Accepted);

    for (int i = 0; i < 3; ++i) Complete(i);
    manager->OnClickSubQuestButton(0);
    // The second press finds the quest already rewarded, so the gold must still equal a single
    // payment.
    manager->OnClickSubQuestButton(0);
    EXPECT_EQ(PlayDataManager::Gold(), QuestManager::FirstQuestGold);
    manager->OnClickSubQuestButton(1);
    EXPECT_EQ(PlayDataManager::Gem(), QuestManager::SecondQuestGems);
    bool rankShown = false;
    Events().UI.ShowRank.AddListener(store, [&] { rankShown = true; });
    // The score is still 0, so the step runs from rank 0 to rank 1. Integer division rounds down:
    // a step of 75 would pay 37.
    const int half = (RankPassManager::GetCutline(1) - RankPassManager::GetCutline(0)) / 2;
    manager->OnClickSubQuestButton(2);
    EXPECT_EQ(PlayDataManager::RankPass().RankScore, half);
    EXPECT_TRUE(rankShown);

    // The all-clear reward was refused while it was Accepted; with all three quests claimed it is
    // Complete and can be claimed itself.
    EXPECT_EQ(PlayDataManager::QuestToday()->AllClearState, EQuestState::Complete);
    EXPECT_EQ(manager->AllClearRow.ButtonColor, manager->AllMissionColor);
    EXPECT_EQ(manager->AllClearRow.Rewarded, 3);
    EXPECT_TRUE(manager->MissionButton.BadgeShown);
    EXPECT_FLOAT_EQ(manager->MissionButton.Progress, 1.0f);
    ASSERT_EQ(manager->Rows.size(), 3u);
    EXPECT_TRUE(manager->Rows[0].CheckShown);
    EXPECT_FALSE(manager->Rows[0].ClaimShown);

    const auto countItems = [] {
        int n = 0;
        // A known item counts as one plus its Count.Now, so one with Count.Now 2 adds 3. A first
        // find and a duplicate therefore both raise the sum by 1.
        for (const ItemPlayData& item : PlayDataManager::State().ListItems) n += item.Known ? 1 + item.Count.Now : 0;
        return n;
    };
    const int before = countItems();
    manager->OnClickAllClearButton();
    EXPECT_EQ(countItems(), before + 1);
    manager->OnClickAllClearButton();
    EXPECT_EQ(countItems(), before + 1);
    EXPECT_FALSE(manager->MissionButton.BadgeShown);

    Restart();
    EXPECT_EQ(PlayDataManager::QuestToday()->AllClearState, EQuestState::Rewarded);
    EXPECT_EQ(countItems(), before + 1);
}

TEST_F(ProgressionQuestManager, ThirdQuestPaysHalfTheStepToTheNextRank) {
    // Rank 10's cut-line and rank 11's, from the content table.
    const int rank = 10;
    // A fresh save has score 0, so adding the cut-line lands exactly on the first score of rank
    // 10.
    PlayDataManager::AddRankScore(RankPassManager::GetCutline(rank));
    ASSERT_EQ(RankPassManager::GetCurrentRank(), rank);
    for (int i = 0; i < 3; ++i) Complete(i);
    // Read after the quests are complete and just before the claim, so the difference holds the
    // claim's payment alone.
    const int before = PlayDataManager::RankPass().RankScore;
    manager->OnClickSubQuestButton(2);
    EXPECT_EQ(PlayDataManager::RankPass().RankScore - before,
              (RankPassManager::GetCutline(rank + 1) - RankPassManager::GetCutline(rank)) / 2);
}

TEST_F(ProgressionQuestManager, NothingCountsWhileTheTrustedTimeIsFetchedAgain) {
    EXPECT_TRUE(manager->IsCounting());
    // Back from the background: the clock fetches again and tells its listeners.
    runtime->GetScene().CreateObject("Fetching").AddComponent<WorldTimeAPIReciever>().GetTimeOnAwake = true;
    // GetTimeOnAwake is set before this frame runs, and the assertion after it confirms that the
    // trusted time has become invalid.
    runtime->RunFrame();
    ASSERT_FALSE(WorldTimeAPIReciever::IsValid());
    // Invoked by hand in place of the clock's own notice to its listeners.
    updater->Handler().Invoke();
    EXPECT_FALSE(manager->IsCounting());
    Raise(Sub(0).Quest);
    EXPECT_EQ(Sub(0).Count, 0);
}

TEST_F(ProgressionQuestManager, ANewDayReplacesTheQuests) {
    Complete(0);
    manager->OnClickSubQuestButton(0);
    // Starts from a rewarded quest, so the reset to Accepted and 0 below is a visible change.
    ASSERT_EQ(Sub(0).State, EQuestState::Rewarded);
    Events().QV.OnDayChanged.Invoke();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Sub(i).State, EQuestState::Accepted);
        EXPECT_EQ(Sub(i).Count, 0);
    }
    // The counters follow the new record.
    Raise(Sub(1).Quest);
    // Quest 1 may be of another kind than yesterday, so this shows that the listeners match the
    // new record.
    EXPECT_EQ(Sub(1).Count, 1);
}

TEST(ProgressionQuestData, DamagedGoalsAreNamedAndDefaulted) {
    // Has to exist before the load, since the errors are logged while the text is read.
    Engine::LogCapture log;
    const QuestDataLibrary library = QuestDataLibrary::LoadFromText(
        R"({"Data": [{"Quest": "Combo", "Required": 0}, {"Quest": "Fishing", "Required": 3}]})", "quests.json");
    // A goal of 0 is lifted to 1, the unknown Fishing entry is reported, and KillEnemy, absent
    // from the text, also falls back to 1.
    EXPECT_EQ(library.RequiredOf(EQuest::Combo), 1);
    EXPECT_EQ(library.RequiredOf(EQuest::KillEnemy), 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "quests.json: field Data[0].Required must be at least 1"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "quests.json: field Data[1].Quest names no known value"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "quest KillEnemy has no goal"));
}

}  // namespace Quorvel
