#include <gtest/gtest.h>

#include "app/GameHarness.h"
#include "framework/RunManager.h"
#include "platform/core/Runtime.h"

using namespace Quorvel;

TEST(E2EBoot, AFreshInstallReachesTheMainSceneWithinTheLoadingTimeLimit) {
    App::GameHarness game;
    auto& scenes = game.Runtime().Scenes();
    game.RunFrames(2);
    EXPECT_EQ(scenes.ActiveSceneName(), "Loading");
    // No trusted time in a test: the loading screen lets go at its 5 s limit.
    EXPECT_TRUE(game.RunUntil([&] { return scenes.ActiveSceneName() == "Game"; }, 6 * 60));
    EXPECT_GE(game.Runtime().GetTime().realtime, 5.0);
    game.RunFrames(2);
    EXPECT_TRUE(RunManager::HasInstance());
    EXPECT_EQ(Engine::Time::TargetFrameRate(), 60);
}
