#pragma once
// What gimmicks ask of the balls that touch them. The ball controller, its
// mover and viewer, and the play controller's live ball and bounce factor
// belong to other subsystems; they install these hooks when they start, and
// gimmicks call only the Call* helpers below. Every hook has a safe default:
// without the ball subsystem no object counts as a ball, so gimmicks leave
// everything alone. Tests install stand-ins and put the defaults back with
// RestoreDefaults.

#include <functional>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace Quorvel {

struct GimmickBallLink {
    /// True when `object` carries a ball controller (main, clone or bonus ball). Default: false.
    static inline std::function<bool(Engine::GameObject& object)> HasBallController;
    /// The controller's mover: stop, gravity scale 3, impulse of unit(direction) x force.
    static inline std::function<void(Engine::GameObject& ball, Engine::Vec2 direction, float force)> MoveImpulsive;
    /// The controller's mover: a continuous force of direction x power for this physics step.
    static inline std::function<void(Engine::GameObject& ball, Engine::Vec2 direction, float power)> AddForce;
    /// The controller's viewer: shows or hides the ball's effects.
    static inline std::function<void(Engine::GameObject& ball, bool show)> ShowVFX;
    /// The play controller's live main ball, or null. Default: none.
    static inline std::function<Engine::GameObject*()> MainBall;
    /// The play controller's factor on every impulse a gimmick gives. Default 1.
    static inline std::function<float()> BounceScaler;

    static bool CallHasBallController(Engine::GameObject& object) {
        return HasBallController ? HasBallController(object) : false;
    }
    static void CallMoveImpulsive(Engine::GameObject& ball, Engine::Vec2 direction, float force) {
        if (MoveImpulsive) MoveImpulsive(ball, direction, force);
    }
    static void CallAddForce(Engine::GameObject& ball, Engine::Vec2 direction, float power) {
        if (AddForce) AddForce(ball, direction, power);
    }
    static void CallShowVFX(Engine::GameObject& ball, bool show) {
        if (ShowVFX) ShowVFX(ball, show);
    }
    static Engine::GameObject* CallMainBall() { return MainBall ? MainBall() : nullptr; }
    static float CallBounceScaler() { return BounceScaler ? BounceScaler() : 1.0f; }

    static void RestoreDefaults() {
        HasBallController = nullptr;
        MoveImpulsive = nullptr;
        AddForce = nullptr;
        ShowVFX = nullptr;
        MainBall = nullptr;
        BounceScaler = nullptr;
    }
};

}  // namespace Quorvel
