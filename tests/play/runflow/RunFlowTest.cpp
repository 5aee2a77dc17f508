// The run controller's flow on a bare scene: the controller alone, the real
// chapter content and stage progression, and a record of the hub's events.
// The booted game with physics and the ball is covered by the e2e tests.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "GameTestRuntime.h"
#include "SeamFakes.h"
#include "events/BallEvent.h"
#include "events/GameEvents.h"
#include "events/NodeEvent.h"
#include "events/QVEvent.h"
#include "events/QuestEvent.h"
#include "events/ScoreEvent.h"
#include "events/TimerEvent.h"
#include "events/UIFlowMessage.h"
#include "framework/FrameworkSeams.h"
#include "framework/TimeScaleManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/UIFlow.h"
#include "platform/ui/UISystem.h"
#include "play/IRunItems.h"
#include "play/IRunPopups.h"
#include "play/IStageTester.h"
#include "play/PlayField.h"
#include "play/PlayManager.h"
#include "play/PlayManagerState.h"
#include "play/StageManager.h"
#include "types/ECutsceneUIState.h"

using namespace Quorvel;

namespace {

/// The run's popups as a record: "show Name", "hide Name"; a tutorial popup shows while told so.
struct RecordingPopups final : IRunPopups {
    // Writes into a list the caller owns, so a test can compare all popup calls, in order, with
    // one vector.
    explicit RecordingPopups(std::vector<std::string>& log) : log(log) {}
    void ShowPopup(const std::string& name) override { log.push_back("show " + name); }
    void HidePopup(const std::string& name) override { log.push_back("hide " + name); }
    bool IsTutorialPopupShowing() override { return tutorialShowing; }
    std::vector<std::string>& log;
    bool tutorialShowing = false;
};

/// An equipped item that acts at the triggers `acts` allows and records each skill it runs.
struct FakeItem final : IRunItems {
    // `acts` is a plain function pointer, so only lambdas without captures fit.
    FakeItem(bool (*acts)(EItemInvoke), std::vector<EItemInvoke>& ran) : acts(acts), ran(ran) {}
    bool HasCapability(Engine::GameObject&, EItemInvoke invoke) override { return acts(invoke); }
    // Records without consulting `acts`, so a caller that skipped HasCapability would leave an
    // entry here and fail the test's comparison.
    void RunSkill(Engine::GameObject&, EItemInvoke invoke) override { ran.push_back(invoke); }
    bool (*acts)(EItemInvoke);
    std::vector<EItemInvoke>& ran;
};

/// A stage tester with exactly one switch on.
struct OneSwitchOn final : IStageTester {
    // Keeps a view and no copy of the name, so it should be given a string literal.
    explicit OneSwitchOn(std::string_view on) : on(on) {}
    bool Switch(std::string_view name) override { return name == on; }
    std::string_view on;
};

// A runtime with just the run controller, its content and recorders for events and popups. `rt`
// has to stay the first member, because `input`, `ui` and `spy` are initialised from it. Tests
// drive the controller by raising hub events and then read `log`, `popups` and the UI flow's
// history.
struct RunFlowScene {
    GameTestRuntime rt;
    Engine::InputSystem& input = rt.AddSystem<Engine::InputSystem>();
    Engine::UISystem& ui = rt.AddSystem<Engine::UISystem>();
    Engine::GameObject& spy = rt.GetScene().CreateObject("Spy");
    PlayManager* play = nullptr;
    std::vector<std::string> log;
    std::vector<std::string> popups;
    RecordingPopups* popupSeam = nullptr;

    RunFlowScene() {
        InstallRunContent();
        RegisterRunTemplates(rt.Templates());
        play = &rt.GetScene().CreateObject("PlayManager").AddComponent<PlayManager>();
        auto recording = std::make_unique<RecordingPopups>(popups);
        // Taken before the move hands the recorder to the seams; tests use it to switch
        // `tutorialShowing`.
        popupSeam = recording.get();
        rt.State().Seams.Install<IRunPopups>(std::move(recording));
        // Each event adds its name to `log` when it is raised, so the list also shows the order,
        // and comparing the whole list proves that no other recorded event occurred.
        Record(Events().Node.OnStartGameEnding, "GameEnding");
        Record(Events().Node.OnAbandon, "Abandon");
        Record(Events().Node.OnPrepareStage, "PrepareStage");
        Record(Events().Node.OnReadyToDropBall, "DropBall");
        Record(Events().Node.ToGameOverProcess, "GameOver");
        Record(Events().Node.OnStartGameOverSign, "GameOverSign");
        Record(Events().Node.OnDeath, "Death");
        Record(Events().Score.AddScoreCombo, "Combo");
        Record(Events().Quest.OnCombo, "QuestCombo");
        Record(Events().Timer.PauseTimer, "PauseTimer");
        Record(Events().QV.RunBonusGame, "BonusGame");
        // These two events carry a value that matters, so they get handlers that append its name,
        // as in "CutScene ShowAll".
        Events().Node.OnStartCutScene.AddListener(
            &spy, [this](ECutsceneUIState s) { log.push_back("CutScene " + std::string(EnumName(s))); });
        Events().QV.OnChapterClear.AddListener(
            &spy, [this](EChapter c) { log.push_back("ChapterClear " + std::string(EnumName(c))); });
        // Gives the controller its first frame before a test raises any event.
        rt.RunFrame();
    }
    ~RunFlowScene() {}

    // Accepts an event of any signature: the argument types are deduced from the event and the
    // values dropped. The name is captured by copy because the handler outlives this call.
    template <class... A>
    void Record(Engine::Event<A...>& event, std::string name) {
        event.AddListener(&spy, [this, name](A...) { log.push_back(name); });
    }
    int Count(const std::string& name) const { return static_cast<int>(std::count(log.begin(), log.end(), name)); }
    bool Logged(const std::string& name) const { return Count(name) > 0; }
    std::vector<std::string> Messages() const { return Engine::UIFlow::Current().History(); }
    bool Sent(std::string_view message) const {
        // Messages returns a new vector on each call, so one copy is kept for begin and end to
        // belong to the same container.
        const auto h = Messages();
        return std::find(h.begin(), h.end(), std::string(message)) != h.end();
    }

    /// Puts the stage progression on stage `index` (0 = first) of `chapter`.
    void GoTo(EChapter chapter, int index) {
        // Restarts the progression at the chapter's first stage, so a test can call this again
        // after it has moved on. A failed ASSERT in here leaves only this helper, not the calling
        // test.
        StageManager::UpdateStartChapter(chapter);
        ASSERT_TRUE(StageManager::StartStage());
        // The index counts moves, so 2 means the third stage, which in Chapter0 is the tutorial
        // boss.
        for (int i = 0; i < index; ++i) ASSERT_TRUE(StageManager::NextStage().HasNext);
        // Read back from the progression and not from the parameter, because a large index can
        // walk into a later chapter.
        PlayManager::State().CurrentChapter = StageManager::CurrentStageInfo().Chapter;
        // As the run flow leaves it after moving on; without it a rebuild starts the chapter over.
        PlayManager::State().CurrentStage = StageManager::CurrentStageData();
    }

    /// Puts the stage progression on the boss stage of `chapter`'s first block, or of its last block.
    void GoToBoss(EChapter chapter, bool lastBlock) {
        // Starts at the first stage and walks forward, so the first boss met is that of the first
        // block. For the last block, the walk goes on until a boss whose block has no next one.
        GoTo(chapter, 0);
        const auto atWantedBoss = [lastBlock] {
            if (!StageManager::IsBossStage()) return false;
            return !lastBlock ||
                   !StageManager::CurrentChapterData()->NextBlock(StageManager::CurrentBlock()->BlockIndex);
        };
        while (!atWantedBoss()) ASSERT_TRUE(StageManager::NextStage().HasNext);
        // The walk does not stop at the chapter's end by itself, so this catches one that ran on
        // into the next chapter.
        ASSERT_EQ(StageManager::CurrentStageInfo().Chapter, chapter);
        PlayManager::State().CurrentChapter = chapter;
        PlayManager::State().CurrentStage = StageManager::CurrentStageData();
    }
};

}  // namespace

TEST(PlayRunFlow, EveryKillAfterTheFirstIsAComboUntilTheBallRestsInTheCatchZone) {
    struct Case {
        const char* kills;  // c = core kill, w = weakpoint kill, r = rest in the catch zone
        int combos;
    };
    // In "ccrc" the first kill opens a chain, the second is a combo, the rest ends the chain and
    // the last kill opens a new one, which makes 1. In "cwc" the weakpoint kill counts like a core
    // kill, which makes 2. Each case gets a scene of its own, so no chain carries over.
    for (const Case& c : {Case{"ccc", 2}, Case{"ccrc", 1}, Case{"cwc", 2}, Case{"crcrc", 0}, Case{"c", 0}}) {
        RunFlowScene s;
        s.GoTo(EChapter::Chapter1, 0);
        for (const char* k = c.kills; *k; ++k) {
            if (*k == 'c') Events().QV.OnHitCore.Invoke();
            if (*k == 'w') Events().QV.OnHitWeakPoint.Invoke();
            if (*k == 'r') Events().Ball.OnEnterCatchZone.Invoke();
        }
        EXPECT_EQ(s.Count("Combo"), c.combos) << c.kills;
        EXPECT_EQ(s.Count("QuestCombo"), c.combos) << c.kills;
    }
}

TEST(PlayRunFlow, TutorialKillsScoreCombosButFeedNoQuests) {
    RunFlowScene s;
    int kills = 0;
    // This event is not among those the scene records, so the test counts it itself.
    Events().Quest.OnKillEnemy.AddListener(&s.spy, [&] { ++kills; });
    s.GoTo(EChapter::Chapter0, 0);
    Events().QV.OnHitCore.Invoke();
    Events().QV.OnHitWeakPoint.Invoke();
    EXPECT_EQ(kills, 0);
    // Two kills make one combo: the score still gets it, while the quest events stay silent in the
    // tutorial.
    EXPECT_EQ(s.Count("Combo"), 1);
    EXPECT_EQ(s.Count("QuestCombo"), 0);
}

TEST(PlayRunFlow, TheLastCoreEndsTheStageOnceAndWithoutABallPlaysNoClearSequence) {
    RunFlowScene s;
    s.GoTo(EChapter::Chapter1, 0);
    // Set by hand, because no stage is actually started here and the end of a stage is only
    // handled while one is running.
    s.play->DuringStage = true;
    PlayManager::State().TimeCalculating = true;

    // The first argument is the number of cores left: 1 keeps the stage going and 0 ends it.
    Events().QV.OnEnemyDeath.Invoke(1, {});
    EXPECT_TRUE(s.play->DuringStage) << "cores are still alive";

    Events().QV.OnEnemyDeath.Invoke(0, {});
    EXPECT_FALSE(s.play->DuringStage);
    EXPECT_FALSE(PlayManager::State().TimeCalculating);
    EXPECT_TRUE(PlayManager::State().ClearLeastOneStage);
    EXPECT_FALSE(s.Logged("PauseTimer")) << "no ball: the clear sequence is skipped";

    // Cleared so that a second pass through the stage's end would show by setting it again.
    PlayManager::State().ClearLeastOneStage = false;
    Events().QV.OnEnemyDeath.Invoke(0, {});
    EXPECT_FALSE(PlayManager::State().ClearLeastOneStage) << "a second last-core death in the same stage does nothing";
}

TEST(PlayRunFlow, LeavingAStageChoosesTheCutSceneWithItsHeaders) {
    RunFlowScene s;
    s.GoTo(EChapter::Chapter1, 0);
    Events().Node.OnEndFadeOutToFly.Invoke();
    EXPECT_EQ(s.log, std::vector<std::string>{"CutScene ShowAll"});
    const StageTransition& t = PlayManager::State().LastTransition;
    EXPECT_EQ(t.FromHeader, "STAGE 1");
    EXPECT_EQ(t.ToHeader, "STAGE 2");
    EXPECT_EQ(StageManager::StageNumber(), 2);
    EXPECT_EQ(PlayManager::State().CurrentStage, StageManager::CurrentStageData());

    // The comparison below covers the whole log, so the first cut scene must go.
    s.log.clear();
    // Read from the real content, so the test follows changes to the block's size. With 4 normal
    // stages the index below is 3 and the header left behind is "STAGE 4".
    const int normalStages = StageManager::CurrentBlock()->NormalStageCount;
    s.GoTo(EChapter::Chapter1, normalStages - 1);  // the last normal stage of the block
    Events().Node.OnEndFadeOutToFly.Invoke();
    EXPECT_EQ(s.log, std::vector<std::string>{"CutScene ShowAll"});
    EXPECT_EQ(PlayManager::State().LastTransition.FromHeader, "STAGE " + std::to_string(normalStages));
    EXPECT_EQ(PlayManager::State().LastTransition.ToText, "!");
    EXPECT_EQ(PlayManager::State().LastTransition.ToHeader, "BOSS STAGE");
}

TEST(PlayRunFlow, ClearingTheLastBossOfTheLastChapterEndsTheGame) {
    RunFlowScene s;
    // The last block's boss in Chapter6 has no stage after it, which is what turns the clear into
    // the ending.
    s.GoToBoss(EChapter::Chapter6, true);
    Events().Node.OnEndFadeOutToFly.Invoke();
    EXPECT_TRUE(s.Logged("ChapterClear Chapter6"));
    EXPECT_TRUE(s.Logged("GameEnding"));
    EXPECT_FALSE(s.Logged("BonusGame")) << "no next stage: no bonus game";
    EXPECT_TRUE(s.Sent(UIFlowMessage::GameOver)) << "the results follow the ending";
}

TEST(PlayRunFlow, TheTutorialBossLeadsToTheLobbyOrOnIntoChapterOne) {
    {
        // Each half has its own scope, so the first runtime is gone before the second is built.
        // Events() and StageManager are reached without naming a runtime, so two scenes alive at
        // once would be hard to tell apart.
        RunFlowScene s;
        InstallFake<IChapterRecords, IChapterRecords>();  // nothing is open
        // The same stage is used in both halves; only the answer about open chapters differs, and
        // it decides between the lobby and Chapter1.
        s.GoTo(EChapter::Chapter0, 2);
        Events().Node.OnEndFadeOutToFly.Invoke();
        EXPECT_TRUE(s.Logged("Abandon"));
        EXPECT_TRUE(s.Sent(UIFlowMessage::ForceToLobby));
        EXPECT_EQ(StageManager::StageNumber(), 3) << "the tutorial does not advance";
    }
    {
        RunFlowScene s;
        struct AllOpen final : IChapterRecords {
            bool IsChapterOpen(EChapter) override { return true; }
        };
        InstallFake<IChapterRecords, AllOpen>();
        s.GoTo(EChapter::Chapter0, 2);
        Events().Node.OnEndFadeOutToFly.Invoke();
        EXPECT_FALSE(s.Logged("Abandon"));
        EXPECT_FALSE(s.Logged("BonusGame")) << "the tutorial boss is never followed by the bonus game";
        EXPECT_TRUE(s.Logged("ChapterClear Chapter0"));
        EXPECT_TRUE(s.Logged("CutScene HideAll"));
        EXPECT_EQ(PlayManager::State().LastTransition.FromHeader, "CHAPTER 0");
        EXPECT_EQ(PlayManager::State().LastTransition.ToHeader, "CHAPTER 1");
        EXPECT_EQ(PlayManager::State().CurrentChapter, EChapter::Chapter1);
    }
}

TEST(PlayRunFlow, ATimeAttackRunEndsAtTheChapterBoundary) {
    RunFlowScene s;
    s.play->IsTimeAttackMode = true;
    // A normal run would carry on into the next chapter from here, so the mode flag alone makes
    // the difference.
    s.GoToBoss(EChapter::Chapter1, true);
    Events().Node.OnEndFadeOutToFly.Invoke();
    EXPECT_TRUE(s.Sent(UIFlowMessage::TimeAttackResult));
    EXPECT_FALSE(s.Logged("GameEnding"));
    EXPECT_FALSE(s.Logged("BonusGame"));
    s.play->IsTimeAttackMode = false;
}

TEST(PlayRunFlow, DeathRetriesTheTutorialBossAndElsewhereGoesToGameOver) {
    {
        RunFlowScene s;
        s.GoTo(EChapter::Chapter0, 2);
        s.play->DuringStage = true;
        Events().Node.OnDeath.Invoke();
        EXPECT_FALSE(s.play->DuringStage);
        EXPECT_TRUE(s.Logged("PrepareStage"));
        EXPECT_FALSE(s.Logged("GameOver"));
        // The retry is announced by a toast, and the stage is prepared at once; only the ball's
        // drop is delayed.
        EXPECT_EQ(s.popups, std::vector<std::string>{"show TryAgainToast"});
        EXPECT_FALSE(s.Logged("DropBall"));
        // At 60 frames a second, 25 frames are about 0.42 s and 35 are about 0.58 s, so the two
        // checks lie on either side of the delay.
        s.rt.RunFrames(25);
        EXPECT_FALSE(s.Logged("DropBall")) << "the drop waits 0.5 s";
        s.rt.RunFrames(10);
        EXPECT_TRUE(s.Logged("DropBall"));
        EXPECT_EQ(StageManager::StageNumber(), 3) << "the same stage is played again";
    }
    {
        RunFlowScene s;
        // One stage before the tutorial boss: the retry belongs to the boss alone, so a death here
        // ends the run.
        s.GoTo(EChapter::Chapter0, 1);
        Events().Node.OnDeath.Invoke();
        EXPECT_FALSE(s.Logged("PrepareStage"));
        EXPECT_TRUE(s.Logged("GameOver"));
        EXPECT_TRUE(s.Logged("GameOverSign"));
    }
}

TEST(PlayRunFlow, AnArmedHeartItemRevivesInsteadOfGameOver) {
    RunFlowScene s;
    Engine::GameObject& item = s.rt.GetScene().CreateObject("Heart");
    std::vector<EItemInvoke> skills;
    // The item can act on a fall only, so it could revive in both deaths below; what changes
    // between them is whether the heart counter has been shown.
    s.rt.State().Seams.Install<IRunItems>(
        std::make_unique<FakeItem>([](EItemInvoke i) { return i == EItemInvoke::OnFallDown; }, skills));
    s.GoTo(EChapter::Chapter1, 0);

    // Equipped but not armed: game over.
    PlayManager::State().isItemEquipped = true;
    PlayManager::State().EquippedItem = Engine::Ref<Engine::GameObject>(&item);
    Events().Node.OnDeath.Invoke();
    EXPECT_TRUE(s.Logged("GameOver"));
    EXPECT_TRUE(skills.empty());

    // The first death's "GameOver" is still in the log and would spoil the check after the second.
    s.log.clear();
    // Showing the heart counter is what arms the item, and it leaves a flag in the state for the
    // next stage start.
    Events().QV.ShowHeartCounterUI.Invoke(3);
    EXPECT_TRUE(PlayManager::State().ShowHeartUIOnStageStart);
    Events().Node.OnDeath.Invoke();
    EXPECT_FALSE(s.Logged("GameOver"));
    EXPECT_EQ(skills, std::vector<EItemInvoke>{EItemInvoke::OnFallDown});

    // Triggers without the capability run nothing; without an item nothing runs at all.
    PlayManager::UseItem(EItemInvoke::OnHitCore);
    // The count stays at 1 from the revival above, because the item refuses this trigger.
    EXPECT_EQ(skills.size(), 1u);
    PlayManager::State().isItemEquipped = false;
    PlayManager::UseItem(EItemInvoke::OnFallDown);
    EXPECT_EQ(skills.size(), 1u);
}

TEST(PlayRunFlow, TheBackKeyTogglesThePauseOnlyDuringAStage) {
    RunFlowScene s;
    // Press and release each get a frame, so the controller sees the key go down and the next call
    // counts as a new press.
    auto pressBack = [&] {
        s.input.InjectKey(Engine::Key::Escape, true);
        s.rt.RunFrame();
        s.input.InjectKey(Engine::Key::Escape, false);
        s.rt.RunFrame();
    };
    pressBack();
    EXPECT_FALSE(s.Sent(UIFlowMessage::ShowPopupPause)) << "outside a stage";

    s.play->DuringStage = true;
    pressBack();
    EXPECT_TRUE(s.Sent(UIFlowMessage::ShowPopupPause));
    // The popups are only recorded here, so the test itself has to tell the controller that the
    // pause popup opened. The next press then closes it.
    s.play->OnShowPausePopup();
    pressBack();
    EXPECT_EQ(s.popups, std::vector<std::string>{"hide PausePopup"});

    // A tutorial popup keeps the key for itself.
    s.play->OnHidePausePopup();
    s.popupSeam->tutorialShowing = true;
    // The pause message is already in the history from the earlier press, so only an unchanged
    // count can show that nothing new was sent.
    const std::size_t sent = s.Messages().size();
    pressBack();
    EXPECT_EQ(s.Messages().size(), sent);
    s.play->DuringStage = false;
}

TEST(PlayRunFlow, AbilityValuesAddUpAndSetTheWeakpointChance) {
    RunFlowScene s;
    // Starts at a value no chance can have, so a missing event would show.
    float rate = -1.0f;
    Events().QV.ExposeWeakpointByRate.AddListener(&s.spy, [&](float r) { rate = r; });
    // Each ability takes its own kind of value: fractions for the chance and the speed, a whole
    // number for the shots and a time span for the limit.
    Events().QV.OnRaiseAbilityValue.Invoke(EAbility::WEAKPOINT, 0.12f);
    Events().QV.OnRaiseAbilityValue.Invoke(EAbility::WEAKPOINT, 0.08f);
    Events().QV.OnRaiseAbilityValue.Invoke(EAbility::MOVESPEED, 0.5f);
    Events().QV.OnRaiseAbilityValue.Invoke(EAbility::HYPERSHOT, 2);
    Events().QV.OnRaiseAbilityValue.Invoke(EAbility::TIMELIMIT, Engine::TimeSpan::FromSeconds(5));
    s.play->SetupWeakpointExposure();
    // The two raises add up to 0.20, and the remaining 0.05 is there without any ability. The
    // speed weight below likewise starts from 1, so a raise of 0.5 gives 1.5.
    EXPECT_FLOAT_EQ(rate, 0.25f);
    EXPECT_FLOAT_EQ(PlayManager::BallSpeedWeight(), 1.5f);
    EXPECT_EQ(PlayManager::AbilityValues().FullHyperShotCount, 2);
    EXPECT_EQ(PlayManager::AbilityValues().AdditionalLimitTimeSpan, Engine::TimeSpan::FromSeconds(5));

    s.rt.State().Seams.Install<IStageTester>(std::make_unique<OneSwitchOn>("TEST_WEAKPOINT"));
    s.play->SetupWeakpointExposure();
    // The tester's switch overrides the sum: the chance becomes 1 whatever the abilities add up
    // to.
    EXPECT_FLOAT_EQ(rate, 1.0f);

    s.play->SetBallScale(0.5f);
    // The argument is added to the normal size in x and y, 1 + 0.5 = 1.5, while z stays 1.
    EXPECT_EQ(PlayManager::BallScale(), (Engine::Vec3{1.5f, 1.5f, 1.0f}));
    s.play->ResetStatus();
    EXPECT_EQ(PlayManager::BallScale(), Engine::Vec3::One());
}

TEST(PlayRunFlow, HyperShotHitsFireTheItemsHyperTriggerUntilTheBallBoundsOffAWall) {
    RunFlowScene s;
    Engine::GameObject& item = s.rt.GetScene().CreateObject("Item");
    std::vector<EItemInvoke> skills;
    // This item accepts any trigger, so an empty list after the plain hit means that the
    // controller did not ask it to run.
    s.rt.State().Seams.Install<IRunItems>(std::make_unique<FakeItem>([](EItemInvoke) { return true; }, skills));
    s.rt.State().Seams.Install<IStageTester>(std::make_unique<OneSwitchOn>("TEST_HYPERSHOT"));
    PlayManager::State().isItemEquipped = true;
    PlayManager::State().EquippedItem = Engine::Ref<Engine::GameObject>(&item);
    s.GoTo(EChapter::Chapter1, 0);

    Events().QV.OnHitPart.Invoke();
    EXPECT_TRUE(skills.empty()) << "a plain hit";
    // The direction starts the hyper state, which outlasts single hits: both hits below trigger
    // the item, and only the bounce off the wall ends it.
    Events().QV.SendHyperDirection.Invoke({0.0f, 1.0f});
    EXPECT_TRUE(PlayManager::State().IsHyper);
    Events().QV.OnHitPart.Invoke();
    Events().QV.OnHitPart.Invoke();
    EXPECT_EQ(skills, (std::vector<EItemInvoke>{EItemInvoke::OnHitByHyperShot, EItemInvoke::OnHitByHyperShot}));
    Events().QV.OnBoundWall.Invoke();
    EXPECT_FALSE(PlayManager::State().IsHyper);
    Events().QV.OnHitPart.Invoke();
    EXPECT_EQ(skills.size(), 2u);
}

TEST(PlayRunFlow, AWeakpointKillAdvancesTheWeakpointQuestOutsideTheTutorial) {
    for (EChapter chapter : {EChapter::Chapter0, EChapter::Chapter1}) {
        RunFlowScene s;
        int weakpointQuests = 0;
        Events().Quest.OnHitWeakpoint.AddListener(&s.spy, [&] { ++weakpointQuests; });
        s.GoTo(chapter, 0);
        Events().QV.OnHitWeakPoint.Invoke();
        // A core kill follows the weakpoint kill, so a count of 1 also shows that core kills do
        // not advance this quest.
        Events().QV.OnHitCore.Invoke();
        EXPECT_EQ(weakpointQuests, chapter == EChapter::Chapter0 ? 0 : 1) << EnumName(chapter);
    }
}
