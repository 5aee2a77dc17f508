#pragma once
// The bonus game built from its templates on a runtime with the project's
// physics layers and an input system, after its first frame (the board has
// hidden itself). Saves go to a temporary data directory; program-wide state
// the bonus game touches is reset on both ends.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GameTestRuntime.h"
#include "ball/BallSlider.h"
#include "bonus/BonusBall.h"
#include "bonus/BonusGameBoard.h"
#include "bonus/BonusGameManager.h"
#include "bonus/WaveMover.h"
#include "platform/core/Event.h"
#include "platform/core/Runtime.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/ui/FakeRenderDevice.h"

namespace Quorvel::Testing {

class BonusField {
public:
    /// With `withUI` a UI system (on a fake 720 x 1480 screen) delivers pointer events.
    explicit BonusField(bool withUI = false);
    ~BonusField();

    GameTestRuntime rt;
    Engine::PhysicsSystem& physics;
    Engine::InputSystem& input;
    std::unique_ptr<Engine::Testing::FakeRenderDevice> screen;
    BonusGameManager* manager = nullptr;
    BonusGameBoard* board = nullptr;
    BonusBall* ball = nullptr;
    BallSlider* slider = nullptr;
    WaveMover* mover = nullptr;

    /// Counts raises of an event from now on.
    template <class... A>
    std::shared_ptr<int> Count(Engine::Event<A...>& event) {
        auto n = std::make_shared<int>(0);
        event.AddListener(spy, [n](A...) { ++*n; });
        return n;
    }
    /// Every argument an event is raised with, from now on.
    template <class T>
    std::shared_ptr<std::vector<T>> Record(Engine::Event<T>& event) {
        auto seen = std::make_shared<std::vector<T>>();
        event.AddListener(spy, [seen](T value) { seen->push_back(value); });
        return seen;
    }

    /// A pointer event in screen pixels, then one frame.
    void Pointer(Engine::PointerPhase phase, Engine::Vec2 pixels);
    void Seconds(double seconds) { rt.RunFrames(static_cast<int>(seconds * 60.0 + 0.5)); }
    float PlatformY() const;
    /// Prepares a game (QVEvent.RunBonusGame) and waits for the ball to arrive.
    void Prepare(bool viaCutscene = false);
    /// Prepares and starts a game.
    void Play(bool viaCutscene = false);
    /// Runs frames until the end sequence has handed the run back (at most `seconds`).
    bool RunUntilHandedBack(double seconds);

private:
    Engine::Component* spy = nullptr;
    std::filesystem::path dataDir;
};

}  // namespace Quorvel::Testing
