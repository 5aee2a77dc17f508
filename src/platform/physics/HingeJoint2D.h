#pragma once
// A revolute joint between this object's Body2D and a connected body (or the
// world). Angles are degrees measured as the connected body's rotation
// relative to this one, starting at 0 when the joint is made: when this body
// turns clockwise the joint angle grows, and a positive motor speed turns
// this body clockwise. Limits are in the same measure. The joint exists while
// the component is enabled and both bodies exist.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class b2RevoluteJoint;

namespace Quorvel::Engine {

class Body2D;
class PhysicsSystem;
class PhysicsWorld;

struct JointMotor2D {
    float MotorSpeed = 0.0f;  // degrees per second
    float MaxMotorTorque = 10000.0f;
    constexpr bool operator==(const JointMotor2D&) const = default;
};

struct JointAngleLimits2D {
    float Min = 0.0f;  // degrees
    float Max = 0.0f;
};

class HingeJoint2D : public Component {
public:
    ~HingeJoint2D() override;

    /// Null joins the body to the world.
    Ref<Body2D> ConnectedBody() const { return connected; }
    void SetConnectedBody(Ref<Body2D> other);
    /// In this body's local space.
    Vec2 Anchor() const { return anchor; }
    void SetAnchor(Vec2 local);
    /// In the connected body's local space, or a world point without one.
    Vec2 ConnectedAnchor() const { return connectedAnchor; }
    void SetConnectedAnchor(Vec2 value);
    /// On (the default): the connected anchor is placed where Anchor is when the joint is made.
    bool AutoConfigureConnectedAnchor() const { return autoConfigure; }
    void SetAutoConfigureConnectedAnchor(bool value) { autoConfigure = value; }

    bool UseMotor() const { return useMotor; }
    void SetUseMotor(bool value);
    const JointMotor2D& Motor() const { return motor; }
    /// Also turns the motor on, as assigning a motor does in conventional engines.
    void SetMotor(const JointMotor2D& value);

    bool UseLimits() const { return useLimits; }
    void SetUseLimits(bool value);
    const JointAngleLimits2D& Limits() const { return limits; }
    void SetLimits(const JointAngleLimits2D& value);

    /// Degrees; 0 while the joint does not exist.
    float JointAngle() const;
    /// Degrees per second.
    float JointSpeed() const;
    bool IsConnected() const { return joint != nullptr; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    void Create();
    void DestroyJoint();
    void ApplySettings();

    Ref<Body2D> connected;
    Vec2 anchor;
    Vec2 connectedAnchor;
    bool autoConfigure = true;
    bool useMotor = false;
    JointMotor2D motor;
    bool useLimits = false;
    JointAngleLimits2D limits;

    PhysicsSystem* system = nullptr;
    b2RevoluteJoint* joint = nullptr;  // owned; Box2D also frees it with either body (we are told)
};

}  // namespace Quorvel::Engine
