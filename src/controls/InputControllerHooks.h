#pragma once
// What the control modes need from the play controller, the ball and the
// cannons, which start after this subsystem. Each hook has a default that keeps
// input safe when nobody has set it; the owning subsystem replaces it when it
// starts. Tests set them too and put the defaults back (RestoreDefaults).

#include <functional>

#include "events/EventTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Quorvel {

struct InputControllerHooks {
    /// The ball the controls act on. Default (unset or expired): the live main ball.
    static inline Engine::Ref<Engine::GameObject> Ball;

    /// Whether a hyper shot may be fired. Default: the hyper gauge holds a point.
    static inline std::function<bool()> HasHyperShot;
    /// Refills the hyper gauge. Default: the gauge's ReFill.
    static inline std::function<void()> RefillHyper;
    /// Starts the stage timer. Default: nothing.
    static inline std::function<void()> RunTimer;
    /// Marks the stage timer as meant to be running. Default: nothing.
    static inline std::function<void(bool)> SetTimeCalculating;
    /// The run's additional ball speed rate. Default 0.
    static inline std::function<float()> AdditionalBallSpeedRate;
    /// Impulse of the launch and of a hyper shot. Default: the force balance data's, else 180.
    static inline std::function<float()> HyperVelocity;
    /// Music pitch while a hyper shot is aimed: true slow, false normal. Default: nothing.
    static inline std::function<void(bool)> SetMusicSlow;
    /// Takes control of a cannon (its SetupMove and working flag). Default: nothing.
    static inline std::function<void(Engine::Ref<CannonGimmick>)> SetupCannon;
    /// Fires a cannon. Default: nothing.
    static inline std::function<void(Engine::Ref<CannonGimmick>)> FireCannon;

    static Engine::GameObject* LiveBall();
    /// Sets the live ball's body gravity scale; nothing when there is no ball or body.
    static void SetBallGravityScale(float scale);
    static bool CallHasHyperShot();
    static void CallRefillHyper();
    static void CallRunTimer() {
        if (RunTimer) RunTimer();
    }
    static void CallSetTimeCalculating(bool value) {
        if (SetTimeCalculating) SetTimeCalculating(value);
    }
    static float CallAdditionalBallSpeedRate() { return AdditionalBallSpeedRate ? AdditionalBallSpeedRate() : 0.0f; }
    static float CallHyperVelocity();
    static void CallSetMusicSlow(bool slow) {
        if (SetMusicSlow) SetMusicSlow(slow);
    }
    static void CallSetupCannon(Engine::Ref<CannonGimmick> cannon) {
        if (SetupCannon) SetupCannon(cannon);
    }
    static void CallFireCannon(Engine::Ref<CannonGimmick> cannon) {
        if (FireCannon) FireCannon(cannon);
    }

    static void RestoreDefaults() {
        Ball = {};
        HasHyperShot = nullptr;
        RefillHyper = nullptr;
        RunTimer = nullptr;
        SetTimeCalculating = nullptr;
        AdditionalBallSpeedRate = nullptr;
        HyperVelocity = nullptr;
        SetMusicSlow = nullptr;
        SetupCannon = nullptr;
        FireCannon = nullptr;
    }
};

}  // namespace Quorvel
