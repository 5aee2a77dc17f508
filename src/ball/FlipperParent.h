#pragma once
// One flipper: a body on a hinge joint driven by two motors. FlipUp puts the
// strong swing motor on; once the flipper has reached its upper angle and is
// no longer held, the weaker release motor brings it back, and once it is
// back in its lower angle interval it locks: every physics step its rotation
// is forced to neutral. Entering the control modes Start, Block and Cannon
// pulls it down once.
//
// Angle intervals are open intervals of local z angles in [0, 360); an
// interval whose x is above its y wraps through 0 (for example (340, 8)).

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/HingeJoint2D.h"
#include "types/EControlMode.h"

namespace Quorvel {

class FlipperParent : public Engine::Component {
public:
    static constexpr float MotorTorque = 10000.0f;

    float ReleaseForce = 180.0f;
    /// The flipper swings up clockwise (the right flipper).
    bool RotateClockwise = false;
    Engine::Vec2 OverFlipDegree{45.0f, 70.0f};
    Engine::Vec2 BelowFlipDegree{340.0f, 8.0f};

    void FlipUp();
    void FlipHold() { onHold = true; }
    void FlipDown() { onHold = false; }
    /// Puts the flipper at rest now: down, locked at neutral and still. A run starts from here, whatever
    /// taps swung it before, so every run starts from the same flippers.
    void Rest();
    bool IsMaxFlip() const { return InInterval(LocalAngle(), OverFlipDegree); }
    bool IsMinFlip() const { return InInterval(LocalAngle(), BelowFlipDegree); }
    bool IsStucked() const { return onRelease; }
    bool OnFlipping() const { return onFlipping; }
    bool OnHold() const { return onHold; }
    EControlMode ControlMode() const { return controlMode; }

    /// Recomputes the swing motor from the force balance's FlipperMotorSpeed.
    void UpdateFlipForce();
    virtual void SetSwingMotor();
    virtual void SetReleaseMotor();
    /// The control mode changed (registered by the flipper's touch listener).
    void OnControlMode(EControlMode mode);

    /// Local z angle in [0, 360).
    float LocalAngle() const;
    static bool InInterval(float angle, Engine::Vec2 interval);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void Lock();

    Engine::Ref<Engine::HingeJoint2D> joint;
    Engine::JointMotor2D releaseMotor;
    Engine::JointMotor2D swingMotor;
    EControlMode controlMode = EControlMode::None;
    bool onFlipping = false;
    bool onHold = false;
    bool onRelease = true;
};

}  // namespace Quorvel
