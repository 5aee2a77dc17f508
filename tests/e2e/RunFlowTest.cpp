// Whole runs on the booted game: real physics, the virtual clock, input
// through the harness. The bot plays where a player would.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Bot.h"
#include "app/GameHarness.h"
#include "ball/MainBall.h"
#include "content/Library.h"
#include "controls/TouchInputManager.h"
#include "data/PlayDataManager.h"
#include "data/RecordManager.h"
#include "enemies/EnemyCore.h"
#include "enemies/EnemyCoreState.h"
#include "events/BallEvent.h"
#include "events/GameEvents.h"
#include "events/NodeEvent.h"
#include "events/QVEvent.h"
#include "events/ScoreEvent.h"
#include "events/TimerEvent.h"
#include "events/UIFlowMessage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/UIFlow.h"
#include "play/EarningsManager.h"
#include "play/IRunPopups.h"
#include "play/PlayManager.h"
#include "play/PlayManagerState.h"
#include "play/ScoreCalcBalanceData.h"
#include "play/ScoreManager.h"
#include "play/ScoreManagerState.h"
#include "play/StageManager.h"
#include "play/TimerController.h"
#include "state/GameState.h"
#include "ui/PopupManagerRunPopups.h"

using namespace Quorvel;

namespace {

/// The game's run popups, except that opening one only records its name.
struct ShowRecorder final : IRunPopups {
    explicit ShowRecorder(std::vector<std::string>& shown) : shown(shown) {}
    void ShowPopup(const std::string& name) override { shown.push_back(name); }
    void HidePopup(const std::string& name) override { game.HidePopup(name); }
    bool IsTutorialPopupShowing() override { return game.IsTutorialPopupShowing(); }
    std::vector<std::string>& shown;
    PopupManagerRunPopups game;
};

/// A booted game with its play view, the bot, and a record of hub events.
struct PlayedGame {
    // Has to be declared before bot, which is built from it; members are created in the order of
    // declaration and destroyed in reverse.
    App::GameHarness game;
    App::Bot bot{game};
    // The scene object handed to AddListener as the owner of the test's listeners.
    Engine::GameObject* spy = nullptr;
    std::vector<std::string> log;

    PlayedGame() {
        EXPECT_TRUE(bot.EnsurePlayView());
        spy = &game.Runtime().GetScene().CreateObject("TestSpy");
    }

    // Works for events with any argument list: the arguments are dropped and only the name is
    // kept. The listener holds this, so a PlayedGame must not be copied or moved after recording.
    template <class... A>
    void Record(Engine::Event<A...>& event, std::string name) {
        event.AddListener(spy, [this, name](A...) { log.push_back(name); });
    }
    bool Logged(const std::string& name) const { return std::find(log.begin(), log.end(), name) != log.end(); }
    int Count(const std::string& name) const { return static_cast<int>(std::count(log.begin(), log.end(), name)); }

    /// Starts `chapter` as the lobby does and waits until its first stage is live.
    void StartRun(EChapter chapter) {
        StageManager::UpdateStartChapter(chapter);
        const int setups = PlayManager::State().SetupCount;
        game.Send(std::string(UIFlowMessage::StartGameFromLobby));
        game.RunFrames(2);
        if (PlayManager::State().SetupCount == setups) PlayManager::Instance()->Setup();
        ASSERT_TRUE(game.RunUntil([] { return PlayManager::Instance()->DuringStage; }, 10 * 60));
    }
    /// Pulls the ball back and lets go: the launch gesture.
    void Launch() {
        ASSERT_TRUE(
            game.RunUntil([] { return TouchInputManager::Instance()->CurrentMode == EControlMode::Start; }, 120));
        const Engine::Vec2 from{360, 900};
        const bool flipped = TouchInputManager::IsFlipped();
        const Engine::Vec2 to = flipped ? Engine::Vec2{360, 1140} : Engine::Vec2{360, 660};
        game.PointerDown(from);
        game.RunFrames(1);
        game.PointerMove(from + (to - from) * 0.2f);
        game.RunFrames(1);
        game.PointerMove(to);
        game.RunFrames(1);
        game.PointerUp(to);
        game.RunFrames(1);
    }
};

}  // namespace

TEST(E2ERunFlow, TheBotPlaysTheTutorialToItsEndInTheLobbyReadingEveryGuide) {
    App::GameHarness game;
    App::Bot bot(game);
    // A fresh save goes into the tutorial; the bot reads its guides itself and plays on through the lobby's last
    // guide and the reward.
    const App::BotRunResult r = bot.PlayRun(EChapter::Chapter0, 1, 60 * 60 * 8);
    ASSERT_EQ(r.End, "ending") << r.ToJson();
    EXPECT_EQ(r.StagesCleared, 3) << "the tutorial ends after its boss";
    EXPECT_EQ(r.HighestStage, 3);
    for (int guide : {1, 2, 3, 4}) EXPECT_TRUE(PlayDataManager::WatchedTutorial(guide)) << guide;
    EXPECT_TRUE(RecordManager::IsChapterOpen(EChapter::Chapter1));
    const Engine::UIFlow& flow = Engine::UIFlow::Current();
    EXPECT_TRUE(flow.IsViewShown("Lobby"));
    EXPECT_FALSE(flow.IsPopupShown("TutorialCompletePopup"));
}

TEST(E2ERunFlow, AClearedStageCreditsTheTimeBonusAndTurnsScoreIntoGold) {
    PlayedGame g;
    std::vector<Engine::TimeSpan> saved;
    Events().Score.AddScoreOnTimeSave.AddListener(g.spy, [&](Engine::TimeSpan s) { saved.push_back(s); });
    g.Record(Events().Score.UpdateScoreToGold, "ScoreToGold");
    g.StartRun(EChapter::Chapter1);
    g.Launch();
    ASSERT_TRUE(PlayManager::State().TimeCalculating) << "the launch starts the stage clock";
    g.game.RunFrames(20);
    TimerController* timer = PlayManager::Instance()->Timer_.Get();
    ASSERT_NE(timer, nullptr);
    ASSERT_LT(timer->RestTime, StageManager::StageLimitTime()) << "the clock ran";

    // The ball breaks every core (the enemies' own hit path).
    MainBall* ball = MainBall::Live();
    ASSERT_NE(ball, nullptr);
    ASSERT_FALSE(EnemyCore::State().ListAliveEnemies.empty());
    Engine::TimeSpan restAtClear;
    Events().QV.OnEnemyDeath.AddListener(g.spy, [&](int alive, Engine::Ref<Engine::GameObject>) {
        if (alive == 0) restAtClear = timer->RestTime;
    });
    while (!EnemyCore::State().ListAliveEnemies.empty()) {
        EnemyCore* core = EnemyCore::State().ListAliveEnemies.front().Get();
        ASSERT_NE(core, nullptr);
        core->OnHitCore(&ball->GetTransform());
    }
    EXPECT_FALSE(PlayManager::Instance()->DuringStage);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0], StageManager::StageLimitTime() - restAtClear) << "the time used is credited";
    EXPECT_EQ(ScoreManager::State().Time, Library::Score().GetTimeCutScore(saved[0]));

    // After the drag and the slow motion, the score turns into gold: 10 points make 1 gold.
    const int score = ScoreManager::TotalScore();
    ASSERT_TRUE(g.game.RunUntil([&] { return g.Logged("ScoreToGold"); }, 120));
    EXPECT_EQ(EarningsManager::Instance()->Gold.Show(), score / 10);

    // The warp and cut scene bring the ball into stage 2.
    ASSERT_TRUE(g.game.RunUntil([] { return StageManager::StageNumber() == 2 && PlayManager::Instance()->DuringStage; },
                                10 * 60));
    EXPECT_TRUE(PlayManager::State().ClearLeastOneStage);
    EXPECT_NE(MainBall::Live(), nullptr);
}

TEST(E2ERunFlow, AFallWithoutFlippingEndsInGameOver) {
    PlayedGame g;
    g.Record(Events().Ball.OnFallDown, "FallDown");
    g.Record(Events().Timer.OnTimerEnd, "TimerEnd");
    g.Record(Events().Node.OnDeath, "Death");
    g.Record(Events().Node.OnEndGameOverSign, "GameOverSignEnd");
    g.StartRun(EChapter::Chapter1);
    g.Launch();
    // The launch may carry the ball into a cannon, which holds it until a tap: fire it, never flip.
    ASSERT_TRUE(g.game.RunUntil(
        [&] {
            if (TouchInputManager::Instance()->CurrentMode == EControlMode::Cannon) g.game.Tap({360, 740});
            return g.Logged("GameOverSignEnd");
        },
        80 * 60));
    EXPECT_TRUE(g.Logged("FallDown"));
    EXPECT_FALSE(g.Logged("TimerEnd"));
    EXPECT_EQ(g.Count("Death"), 1);
    EXPECT_EQ(MainBall::Live(), nullptr) << "the ball is gone after game over";
    const auto& history = Engine::UIFlow::Current().History();
    EXPECT_NE(std::find(history.begin(), history.end(), "GAME_OVER"), history.end());
}

TEST(E2ERunFlow, DyingOnTheTutorialBossReplaysIt) {
    PlayedGame g;
    std::vector<std::string> popups;
    GameState::Current().Seams.Install<IRunPopups>(std::make_unique<ShowRecorder>(popups));
    g.Record(Events().Node.OnStartPlayingStage, "StageStart");
    g.Record(Events().Node.OnEndGameOverSign, "GameOverSignEnd");
    g.Record(Events().Ball.OnFallDown, "FallDown");
    g.StartRun(EChapter::Chapter0);
    // Skip ahead to the boss stage the way the cut scene brings in a stage.
    StageManager::NextStage();
    PlayManager::State().CurrentStage = StageManager::NextStage().Stage;
    ASSERT_TRUE(StageManager::IsBossStage());
    PlayManager::Instance()->DuringStage = false;
    Events().Node.OnPrepareStage.Invoke();
    Events().Node.OnReadyToDropBall.Invoke();
    ASSERT_TRUE(g.game.RunUntil([&] { return g.Count("StageStart") == 2; }, 120));
    // The boss bar counts every part the layout builds and starts full.
    int parts = 0;
    for (const EnemySetupData& enemy : PlayManager::State().CurrentStage->ListEnemySetups)
        for (const SerializedEnemyCell& cell : enemy.ListEnemyCells)
            parts += static_cast<int>(cell.ListEnemyParts.size());
    EXPECT_GT(parts, 0);
    EXPECT_EQ(PlayManager::Instance()->TotalParts, parts);
    EXPECT_FLOAT_EQ(PlayManager::Instance()->BossHPRatio(), 1.0f);
    g.Launch();

    ASSERT_TRUE(g.game.RunUntil([&] { return g.Logged("FallDown"); }, 80 * 60));
    ASSERT_TRUE(g.game.RunUntil([&] { return g.Count("StageStart") == 3; }, 120)) << "the ball drops again";
    EXPECT_EQ(std::count(popups.begin(), popups.end(), "TryAgainToast"), 1);
    EXPECT_FALSE(g.Logged("GameOverSignEnd"));
    EXPECT_TRUE(StageManager::IsBossStage());
    EXPECT_EQ(StageManager::StageNumber(), 3);
    EXPECT_FALSE(EnemyCore::State().ListAliveEnemies.empty()) << "the boss is rebuilt";
}
