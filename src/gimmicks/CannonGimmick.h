#pragma once
// A cannon catches the ball in its muzzle, holds it at its centre while the
// barrel moves, and shoots it along the barrel when the player taps. The
// catch hands control to the cannon input mode, which starts the barrel
// (StartMove) and calls Fire on the tap.

#include "ball/BallController.h"
#include "gimmicks/GimmickParent.h"
#include "platform/tween/AnimationCurve.h"

namespace Quorvel {

class CannonGimmick : public GimmickParent {
public:
    float CannonPower = 360.0f;
    /// The barrel's motion over one cycle, evaluated at the phase 0..1.
    Engine::AnimationCurve Curve;
    float CycleDuration = 1.0f;
    /// The muzzle point (child "Guide"): the barrel points from the cannon to it.
    Engine::Ref<Engine::GameObject> Guide;

    void Awake() override;
    void Update() override;
    /// Catches the ball: stops it at the centre and enters the cannon mode.
    void OnBounce(Engine::Transform& other, int index) override;

    virtual void Fire();
    virtual void SetupMove() {}
    /// One frame of barrel motion while it is working.
    virtual void Move() {}
    void StartMove();
    /// Lets the cannon input mode start a caught cannon's barrel and fire it.
    static void ConnectInput();

    bool IsWorking() const { return isWorking; }
    bool HoldsBall() const { return static_cast<bool>(innerBall); }
    /// Unit vector from the cannon's position to the muzzle.
    Engine::Vec2 BarrelDirection() const;

protected:
    /// The current rotation about the screen normal, in [0, 360).
    float CurrentAngle() const;
    void SetAngle(float degrees);

    Engine::Ref<BallController> innerBall;
    bool isWorking = false;
};

}  // namespace Quorvel
