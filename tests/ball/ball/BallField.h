#pragma once
// A Runtime with the project's physics layers, an input system for injected
// touches and keys, the ball templates and (optionally) the playfield. The
// creation of the main ball (the play controller's job) is stood in for:
// NodeEvent.OnCreateMainBall spawns "Ball.Main" at the catch zone, inactive.
// Program-wide state the ball subsystem touches is reset on both ends.

#include <map>
#include <memory>
#include <string>

#include "GameTestRuntime.h"
#include "ball/BallMover.h"
#include "ball/MainBall.h"
#include "ball/Playfield.h"
#include "platform/core/Event.h"
#include "platform/core/Runtime.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/PhysicsSystem.h"

namespace Quorvel::Testing {

class BallField {
public:
    explicit BallField(bool withPlayfield = true);

    GameTestRuntime rt;
    Engine::PhysicsSystem& physics;
    Engine::InputSystem& input;
    Playfield* field = nullptr;

    /// A main ball from its template, active, at a world position.
    MainBall& SpawnBall(Engine::Vec2 position);
    Engine::Body2D& BodyOf(MainBall& ball) { return *ball.GetComponent<Engine::Body2D>(); }

    /// Counts raises of an event from now on (handlers drop with this field's spy).
    template <class... A>
    std::shared_ptr<int> Count(Engine::Event<A...>& event) {
        auto n = std::make_shared<int>(0);
        event.AddListener(spy, [n](A...) { ++*n; });
        return n;
    }
    /// Appends `name` to Log() whenever the event is raised.
    template <class... A>
    void Record(Engine::Event<A...>& event, std::string name) {
        event.AddListener(spy, [this, name](A...) { log.push_back(name); });
    }
    std::vector<std::string> log;

    void Steps(int steps);
    void Seconds(double seconds) { rt.RunFrames(static_cast<int>(seconds * 60.0 + 0.5)); }

private:
    Engine::Component* spy = nullptr;
};

}  // namespace Quorvel::Testing
