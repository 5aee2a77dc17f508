#include "ball/FlipperParent.h"

#include <cmath>

#include "ball/ForceBalanceData.h"
#include "events/AudioEvent.h"
#include "events/GameEvents.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Body2D.h"

namespace Quorvel {

void FlipperParent::Awake() {
    joint = Engine::Ref<Engine::HingeJoint2D>(GetComponent<Engine::HingeJoint2D>());
    // The sign is opposite to the swing motor's: with the default values a clockwise flipper gets
    // -180 here and +3600 for its swing.
    releaseMotor = {ReleaseForce * (RotateClockwise ? -1.0f : 1.0f), MotorTorque};
}

void FlipperParent::Start() {
    UpdateFlipForce();
}

void FlipperParent::OnEnable() {
    onFlipping = false;
    Lock();
}

void FlipperParent::Rest() {
    onFlipping = false;
    onHold = false;
    Lock();
    GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    if (Engine::Body2D* body = GetComponent<Engine::Body2D>()) {
        // The body's angle is set outright: a teleport to neutral would carry the rounding of the angle
        // it came from.
        body->SetRotation(GetTransform().EulerAngles().z);
        body->SetAngularVelocity(0.0f);
        body->SetVelocity({0.0f, 0.0f});
        // Awake, with its sleep timer restarted: a flipper that dozed off in the lobby and one still
        // moving start alike.
        body->WakeUp();
    }
    // A fresh hinge forgets the impulses of the last swing (its solver starts from them).
    if (Engine::HingeJoint2D* j = joint.Get(); j && j->IsConnected()) {
        j->SetEnabled(false);
        j->SetEnabled(true);
    }
}

void FlipperParent::Lock() {
    onRelease = true;
    // The lock alone holds the flipper at neutral. A motor pushing it against a stop,
    // or the stop's remembered impulse, would turn it again during the step.
    if (Engine::HingeJoint2D* j = joint.Get()) {
        j->SetUseMotor(false);
        j->SetUseLimits(false);
    }
}

void FlipperParent::UpdateFlipForce() {
    swingMotor = {ForceBalanceData::Current().FlipperMotorSpeed * (RotateClockwise ? 1.0f : -1.0f), MotorTorque};
    // A swing in progress takes the new speed at once; otherwise the next FlipUp applies it.
    if (onFlipping && joint) SetSwingMotor();
}

void FlipperParent::SetSwingMotor() {
    if (Engine::HingeJoint2D* j = joint.Get()) {
        // Lock turned the limits off, so they are switched on again before the motor drives the
        // blade.
        j->SetUseLimits(true);
        j->SetMotor(swingMotor);
    }
}

void FlipperParent::SetReleaseMotor() {
    if (Engine::HingeJoint2D* j = joint.Get()) {
        j->SetUseLimits(true);
        j->SetMotor(releaseMotor);
    }
}

void FlipperParent::FlipUp() {
    onRelease = false;
    onFlipping = true;
    onHold = true;
    Events().Audio.Play.Invoke(EClip::SFX_FlipperFlip);
    SetSwingMotor();
}

void FlipperParent::OnControlMode(EControlMode mode) {
    controlMode = mode;
    if (mode == EControlMode::Start || mode == EControlMode::Block || mode == EControlMode::Cannon) {
        // Dropping the hold brings the blade down even under a resting finger, and clearing
        // onRelease lets Update lock it again at the bottom.
        onFlipping = false;
        onHold = false;
        onRelease = false;
        SetReleaseMotor();
    }
}

float FlipperParent::LocalAngle() const {
    // fmod keeps the sign, so -370 becomes -10 here and 350 on return.
    const float z = std::fmod(GetTransform().LocalEulerAngles().z, 360.0f);
    return z < 0.0f ? z + 360.0f : z;
}

bool FlipperParent::InInterval(float angle, Engine::Vec2 interval) {
    if (interval.x <= interval.y) return angle > interval.x && angle < interval.y;
    // Wrapped case: for (340, 8), the angles 350 and 5 are inside, while 340, 8 and 180 are not.
    return angle > interval.x || angle < interval.y;
}

void FlipperParent::Update() {
    if (onFlipping && !onHold) {
        // A short tap still completes its upswing, because the release motor waits for the upper
        // angle even after the hold has ended.
        if (IsMaxFlip()) {
            onFlipping = false;
            SetReleaseMotor();
        }
    } else if (!onFlipping && !onRelease && !onHold && IsMinFlip()) {
        Lock();
    }
}

void FlipperParent::FixedUpdate() {
    if (!onRelease) return;
    GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    if (Engine::Body2D* body = GetComponent<Engine::Body2D>()) {
        // Both: the blade's centre of mass swings with it, and the hinge would turn
        // a leftover linear velocity back into rotation.
        body->SetAngularVelocity(0.0f);
        body->SetVelocity({0.0f, 0.0f});
    }
}

}  // namespace Quorvel
