#pragma once
// A rigid body for its object. The Box2D body is created when the component
// is first enabled, disabled while the component or its object is inactive
// (or Simulated is off) and destroyed with the component. Colliders on this
// object and on child objects without a body of their own attach to it.
//
// The Transform and the body stay in step: after each physics step dynamic
// and kinematic bodies write their pose to the Transform; a Transform moved by
// code (SetPosition, SetLocalEulerAngles, a parent moving) teleports the body
// before the next step. Settings may be changed before the body exists.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class b2Body;

namespace Quorvel::Engine {

class PhysicsSystem;
class PhysicsWorld;
class Collider2D;

enum class BodyType { Dynamic, Kinematic, Static };

class Body2D : public Component {
public:
    Body2D() = default;
    explicit Body2D(BodyType type) : type(type) {}
    ~Body2D() override;

    BodyType Type() const { return type; }
    void SetType(BodyType t);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 v);
    /// Degrees per second, counter-clockwise positive.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    /// The body's mass; inertia follows from the colliders' shapes scaled to it.
    float Mass() const { return mass; }
    void SetMass(float value);
    float GravityScale() const { return gravityScale; }
    void SetGravityScale(float scale);
    float LinearDrag() const { return linearDrag; }
    void SetLinearDrag(float drag);
    float AngularDrag() const { return angularDrag; }
    void SetAngularDrag(float drag);
    /// Continuous collision against every other body (the ball).
    bool IsBullet() const { return bullet; }
    void SetBullet(bool value);
    bool FixedRotation() const { return fixedRotation; }
    void SetFixedRotation(bool value);
    /// Off: the body takes no part in the simulation (no contacts, no motion).
    bool Simulated() const { return simulated; }
    void SetSimulated(bool value);
    /// Render between the last two physics states (smooth motion at any frame rate).
    bool Interpolate() const { return interpolate; }
    void SetInterpolate(bool value);

    void AddForce(Vec2 force);
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint);
    void AddTorque(float torque);
    void AddImpulse(Vec2 impulse);
    void AddImpulseAtPosition(Vec2 impulse, Vec2 worldPoint);

    /// Moves the body to the pose during the next step with the velocity that
    /// gets it there (kinematic bodies sweep, pushing what they meet).
    void MovePosition(Vec2 worldPosition);
    void MoveRotation(float worldDegrees);

    /// The body's world pose (its Transform's pose between steps).
    Vec2 Position() const;
    float Rotation() const;
    /// Teleports body and Transform; no sweep.
    void SetPosition(Vec2 worldPosition);
    void SetRotation(float worldDegrees);
    Vec2 WorldCenterOfMass() const;

    bool IsAwake() const;
    void WakeUp();
    void Sleep();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// True when `usable`; otherwise logs that `what` was refused and gives false.
    bool Accept(bool usable, const char* what, Vec2 value) const;

    friend class PhysicsWorld;
    friend class Collider2D;
    friend class HingeJoint2D;

    /// Creates the Box2D body on first use; false when no physics system exists.
    bool EnsureCreated();
    void Release();
    void ApplyEnabled();
    void RefreshMass();
    void Attach(Collider2D& c);
    void Detach(Collider2D& c);
    // Physics step phases (PhysicsWorld).
    void SyncBeforeStep(float dt);
    void ReadBackAfterStep();
    void RenderPose(float alpha);

    BodyType type = BodyType::Dynamic;
    float mass = 1.0f;
    float gravityScale = 1.0f;
    float linearDrag = 0.0f;
    float angularDrag = 0.05f;
    bool bullet = false;
    bool fixedRotation = false;
    bool simulated = true;
    bool interpolate = false;
    Vec2 velocity;                 // while no Box2D body exists
    float angularVelocity = 0.0f;  // degrees per second, likewise

    PhysicsSystem* system = nullptr;     // outlives every component (the Runtime frees the scene first)
    b2Body* body = nullptr;              // owned; destroyed in Release
    std::vector<Collider2D*> colliders;  // attached colliders; each detaches itself before it goes
    unsigned syncedVersion = 0;
    bool hasMoveTarget = false;
    Vec2 moveTarget;
    bool hasRotateTarget = false;
    float rotateTarget = 0.0f;
    bool restoreVelocity = false;
    Vec2 savedVelocity;
    float savedAngular = 0.0f;
    Vec2 previousPosition, currentPosition;
    float previousAngle = 0.0f, currentAngle = 0.0f;
    bool renderPoseSet = false;
    bool running = false;  // between OnEnable and OnDisable
};

}  // namespace Quorvel::Engine
