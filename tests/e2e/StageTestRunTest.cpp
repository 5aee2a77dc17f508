// The stage tester on the booted game: one chosen layout instead of the run's
// stages, with its own time limit and chapter, and the bot's single-stage tries.

#include <gtest/gtest.h>

#include <string>

#include "app/Bot.h"
#include "app/GameHarness.h"
#include "camera/BallFollower.h"
#include "camera/Cam.h"
#include "data/PlayDataManager.h"
#include "enemies/EnemyCore.h"
#include "enemies/EnemyCoreState.h"
#include "events/UIFlowMessage.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "play/PlayManager.h"
#include "play/PlayManagerState.h"
#include "play/StageManager.h"
#include "play/TimerController.h"
#include "stage/TestManager.h"
#include "types/EBallName.h"
#include "types/EHave.h"

using namespace Quorvel;

TEST(E2EStageTestRun, TestStageBuildsTheChosenLayoutWithItsOwnLimitAndChapter) {
    App::GameHarness game;
    App::Bot bot{game};
    ASSERT_TRUE(bot.EnsurePlayView());
    // A normal game has no tester: every switch reads off.
    EXPECT_EQ(TestManager::Instance(), nullptr);
    ASSERT_NE(StageManager::ChapterLibrary(), nullptr);
    // A boss layout of chapter 1, while the run itself starts in the tutorial chapter.
    const auto place = TestManager::FindStage(*StageManager::ChapterLibrary(), "ST_1_0_B");
    ASSERT_TRUE(place.has_value());
    TestManager::Ensure(game.Runtime().GetScene()).UseTestStage(place->Layout);

    StageManager::UpdateStartChapter(EChapter::Chapter0);
    const int setups = PlayManager::State().SetupCount;
    game.Send(std::string(UIFlowMessage::StartGameFromLobby));
    game.RunFrames(2);
    if (PlayManager::State().SetupCount == setups) PlayManager::Instance()->Setup();

    EXPECT_EQ(StageManager::CurrentStageData(), place->Layout);
    EXPECT_EQ(PlayManager::State().CurrentStage, place->Layout);
    EXPECT_TRUE(StageManager::IsCurrentBossStage());
    EXPECT_EQ(PlayManager::State().CurrentChapter, EChapter::Chapter1);
    ASSERT_TRUE(PlayManager::State().CurrentChapterSkinData.has_value());
    EXPECT_EQ(PlayManager::State().CurrentChapterSkinData->Chapter, EChapter::Chapter1);
    EXPECT_FALSE(EnemyCore::State().ListAliveEnemies.empty());

    const double limit = place->Chapter->BaseTimeLimitSeconds + place->Layout->AdditionalSeconds;
    const TimerController* timer = PlayManager::Instance()->Timer_.Get();
    ASSERT_NE(timer, nullptr);
    EXPECT_NEAR(timer->MaxTime.TotalSeconds(), limit, 1e-6);
    EXPECT_NEAR(StageManager::StageLimitTime().TotalSeconds(), limit, 1e-6);
    // Turned off again, a run builds its own stages.
    TestManager::Instance()->TEST_MODE = false;
    PlayManager::Instance()->Setup();
    EXPECT_EQ(StageManager::CurrentStageData(), PlayManager::State().CurrentStage);
    EXPECT_EQ(StageManager::CurrentStageForm().Chapter, EChapter::Chapter0);
}

TEST(E2EStageTestRun, BotClearsTheTutorialsFirstStageAndReportsItsClock) {
    App::GameHarness game;
    App::Bot bot{game};
    // The bot reads the stage's guide through itself.
    const App::StageTryResult result = bot.PlayStage("ST_0_0_01", 1, 60 * 60 * 4);
    EXPECT_EQ(result.End, "cleared");
    EXPECT_TRUE(result.Cleared);
    EXPECT_EQ(result.Chapter, EChapter::Chapter0);
    EXPECT_GT(result.SecondsUsed, 0.0);
    // Strictly less: the bot cleared the stage with time left on the clock.
    EXPECT_LT(result.SecondsUsed, result.TimeLimit);
    const auto place = TestManager::FindStage(*StageManager::ChapterLibrary(), "ST_0_0_01");
    ASSERT_TRUE(place.has_value());
    EXPECT_NEAR(result.TimeLimit, place->Chapter->BaseTimeLimitSeconds + place->Layout->AdditionalSeconds, 1e-3);

    const std::string json = result.ToJson();
    EXPECT_NE(json.find("\"stage\": \"ST_0_0_01\""), std::string::npos);
    EXPECT_NE(json.find("\"cleared\": true"), std::string::npos);
}

TEST(E2EStageTestRun, AnUnlistedStageIsReportedAndNotPlayed) {
    App::GameHarness game;
    App::Bot bot{game};
    const App::StageTryResult result = bot.PlayStage("ST_9_9_99", 1, 600);
    EXPECT_FALSE(result.Cleared);
    // An unlisted stage reports the same End as a try that ran out of frames. Only Frames tells
    // them apart: 0 means that nothing was played.
    EXPECT_EQ(result.End, "max_frames");
    EXPECT_EQ(result.Frames, 0);
}

TEST(E2EStageTestRun, HiddenGrantNeedsTestModeAndItsTapsWithinTheWindowAndPaysOnce) {
    App::GameHarness game;
    App::Bot bot{game};
    ASSERT_TRUE(bot.EnsurePlayView());
    TestManager& tester = TestManager::Ensure(game.Runtime().GetScene());
    game.RunFrames(1);
    const int gems = PlayDataManager::Gem();
    const int gold = PlayDataManager::Gold();
    auto taps = [&](int count) {
        for (int i = 0; i < count; ++i) {
            tester.UpdateAll();
            game.RunFrames(1);
        }
    };

    // Without test mode a tester counts nothing and grants nothing.
    taps(tester.GrantTapCount * 2);
    EXPECT_EQ(tester.Touches(), 0);
    EXPECT_FALSE(TestManager::Granted());
    EXPECT_EQ(PlayDataManager::Gem(), gems);
    tester.TEST_MODE = true;

    // A series that runs past the window starts counting again.
    taps(tester.GrantTapCount - 1);
    game.RunSeconds(tester.GrantWindowSeconds + 0.5);
    EXPECT_EQ(tester.Touches(), 0);
    taps(tester.GrantTapCount - 1);
    EXPECT_EQ(PlayDataManager::Gem(), gems);

    Engine::LogCapture log;
    taps(1);
    EXPECT_TRUE(TestManager::Granted());
    EXPECT_EQ(PlayDataManager::Gem(), gems + 99999);
    EXPECT_EQ(PlayDataManager::Gold(), gold + 9999999);
    EXPECT_EQ(PlayDataManager::HasBallSkin(EBallName::Triangle), EHave::Have);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "GET ALL"));

    // Once per program run.
    taps(tester.GrantTapCount);
    EXPECT_EQ(PlayDataManager::Gem(), gems + 99999);
}

TEST(E2EStageTestRun, ATallStageOpensOnItsTopAndTheViewGlidesDownToTheBall) {
    App::GameHarness game;
    App::Bot bot{game};
    ASSERT_TRUE(bot.EnsurePlayView());
    const auto place = TestManager::FindStage(*StageManager::ChapterLibrary(), "ST_6_2_B");
    ASSERT_TRUE(place.has_value());
    TestManager::Ensure(game.Runtime().GetScene()).UseTestStage(place->Layout);
    const int setups = PlayManager::State().SetupCount;
    game.Send(std::string(UIFlowMessage::StartGameFromLobby));
    game.RunFrames(1);
    if (PlayManager::State().SetupCount == setups) PlayManager::Instance()->Setup();
    const BallFollower* follower = Cam::Follower();
    const Engine::Camera* camera = Cam::Main();
    ASSERT_TRUE(follower && camera);
    ASSERT_GT(follower->MaxY(), follower->MinY() + 5.0f) << "the boss field is taller than a view";
    game.RunFrames(1);
    // The view opens on the top of the field, under the HUD, so every enemy is seen before the launch...
    EXPECT_GT(camera->GetTransform().Position().y, follower->MaxY() - 1.0f);
    // ...and is down at the ball, waiting at the bottom, a few seconds later.
    game.RunSeconds(3.0);
    EXPECT_NEAR(camera->GetTransform().Position().y, follower->MinY(), 0.3f);
}
