#include <gtest/gtest.h>

#include "app/GameHarness.h"
#include "framework/RunManager.h"
#include "platform/core/Runtime.h"

using namespace Quorvel;

TEST(E2EBoot, AFreshInstallOfflineReachesTheMainSceneAsSoonAsTheTimeRequestHasFailed) {
    App::GameHarness game;
    auto& scenes = game.Runtime().Scenes();
    game.RunFrames(1);
    EXPECT_EQ(scenes.ActiveSceneName(), "Loading");
    // Offline the trusted clock's request fails at once: the loading screen does not wait for its 5 s limit.
    EXPECT_TRUE(game.RunUntil([&] { return scenes.ActiveSceneName() == "Game"; }, 6 * 60));
    EXPECT_LT(game.Runtime().GetTime().realtime, 0.5);
    game.RunFrames(2);
    EXPECT_TRUE(RunManager::HasInstance());
    EXPECT_EQ(Engine::Time::TargetFrameRate(), 60);
}
