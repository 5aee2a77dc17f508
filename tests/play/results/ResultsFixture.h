#pragma once
// A main-scene stand-in for the result screens: a runtime on the virtual clock
// with a fresh data directory, the shipped UI flow graph, fake advertisement
// and games services, the player-data store and a canvas, plus spies on the
// events the screens raise.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "GameTestRuntime.h"
#include "platform/core/DateTime.h"
#include "platform/core/Runtime.h"

namespace Quorvel::Engine {
class Canvas;
class FakeGamesService;
class FakeRewardedAdService;
class GameObject;
class Transform;
}  // namespace Quorvel::Engine

namespace Quorvel::Testing {

class ResultsFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    Engine::Transform* CanvasTransform() const;
    /// The run's score counters as the scoring would have left them.
    static void SetScore(int attack, int kill, int combo, int weakpoint, int time, int bonusGold, int bonusGem);
    /// Runs frames until `done` or `maxFrames`; true when done.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 60 * 30);
    /// Messages sent to the UI flow so far.
    int Sent(const std::string& message) const;

    std::filesystem::path dir;
    std::unique_ptr<GameTestRuntime> runtime;
    Engine::FakeRewardedAdService* ads = nullptr;  // owned by the runtime's services
    Engine::FakeGamesService* games = nullptr;     // owned by the runtime's services
    Engine::Canvas* canvas = nullptr;              // owned by the scene
    Engine::GameObject* spy = nullptr;             // owned by the scene; owner of the spies' handlers
    int endScoreRolls = 0;
    int playCounts = 0;
    bool trustedTimeValid = true;
    Engine::DateTime deviceNow{2026, 12, 23, 10, 30, 0};
};

}  // namespace Quorvel::Testing
