/*
 * Ties this object's Body2D to another body, or to the world's ground body, with a Box2D revolute
 * joint. The component keeps its settings in its own fields, so they can be set while no joint
 * exists; Create hands them to the new joint through ApplySettings. Changing an anchor or the
 * connected body rebuilds a live joint, while motor and limit changes are applied in place.
 */
#include "platform/physics/HingeJoint2D.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/PhysicsWorld.h"

namespace Quorvel::Engine {

HingeJoint2D::~HingeJoint2D() {
    DestroyJoint();
}

void HingeJoint2D::OnEnable() {
    Create();
}
void HingeJoint2D::OnDisable() {
    DestroyJoint();
}
void HingeJoint2D::OnDestroy() {
    DestroyJoint();
}

void HingeJoint2D::Create() {
    if (joint) return;
    Body2D* self = GetComponent<Body2D>();
    if (!self) {
        Log::Error("Physics", "HingeJoint2D on '{}' needs a Body2D on the same object", Owner().Name());
        return;
    }
    if (!self->EnsureCreated()) return;
    // Kept for DestroyJoint, which must remove the joint from the same world that made it.
    system = self->system;
    PhysicsWorld& world = system->World();
    b2Body* other = world.Ground();
    Body2D* target = connected.Get();
    if (target) {
        // Box2D does not allow a joint whose two bodies are the same.
        if (target == self) {
            Log::Error("Physics", "HingeJoint2D on '{}' is connected to its own body; joined to the world instead",
                       Owner().Name());
            target = nullptr;
        } else if (target->EnsureCreated()) {
            other = target->body;
        }
    }
    // Expresses this body's anchor in the other body's space at the current poses, so making the
    // joint pulls neither body.
    if (autoConfigure) {
        const b2Vec2 worldAnchor = self->body->GetWorldPoint(ToB2(anchor));
        connectedAnchor = FromB2(other->GetLocalPoint(worldAnchor));
    }
    b2RevoluteJointDef def;
    def.bodyA = self->body;
    def.bodyB = other;
    def.localAnchorA = ToB2(anchor);
    def.localAnchorB = ToB2(connectedAnchor);
    // Makes the current relative rotation the zero of JointAngle and of the limits: bodies at 30
    // and 90 degrees start at joint angle 0, not 60.
    def.referenceAngle = other->GetAngle() - self->body->GetAngle();
    def.collideConnected = false;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    joint = static_cast<b2RevoluteJoint*>(world.World().CreateJoint(&def));
    ApplySettings();
}

void HingeJoint2D::DestroyJoint() {
    if (!joint) return;
    system->World().World().DestroyJoint(joint);
    joint = nullptr;
}

void HingeJoint2D::ApplySettings() {
    if (!joint) return;
    joint->EnableMotor(useMotor);
    joint->SetMotorSpeed(motor.MotorSpeed * Deg2Rad);
    joint->SetMaxMotorTorque(motor.MaxMotorTorque);
    joint->EnableLimit(useLimits);
    joint->SetLimits(limits.Min * Deg2Rad, limits.Max * Deg2Rad);
    // A sleeping body is not simulated, so without this a new motor speed or limit could go
    // unnoticed.
    joint->GetBodyA()->SetAwake(true);
    joint->GetBodyB()->SetAwake(true);
}

void HingeJoint2D::SetConnectedBody(Ref<Body2D> other) {
    connected = other;
    if (!joint) return;
    DestroyJoint();
    Create();
}

void HingeJoint2D::SetAnchor(Vec2 local) {
    anchor = local;
    if (!joint) return;
    DestroyJoint();
    Create();
}

void HingeJoint2D::SetConnectedAnchor(Vec2 value) {
    connectedAnchor = value;
    // Must be cleared before Create, which would otherwise overwrite the given anchor.
    autoConfigure = false;
    if (!joint) return;
    DestroyJoint();
    Create();
}

void HingeJoint2D::SetUseMotor(bool value) {
    useMotor = value;
    ApplySettings();
}

void HingeJoint2D::SetMotor(const JointMotor2D& value) {
    motor = value;
    useMotor = true;
    ApplySettings();
}

void HingeJoint2D::SetUseLimits(bool value) {
    useLimits = value;
    ApplySettings();
}

void HingeJoint2D::SetLimits(const JointAngleLimits2D& value) {
    limits = value;
    // Box2D requires lower <= upper, so [30, -30] is stored as [-30, 30].
    if (limits.Min > limits.Max) {
        Log::Warning("Physics", "HingeJoint2D on '{}': limits [{}, {}] reversed; swapped", Owner().Name(), limits.Min,
                     limits.Max);
        std::swap(limits.Min, limits.Max);
    }
    ApplySettings();
}

float HingeJoint2D::JointAngle() const {
    return joint ? joint->GetJointAngle() * Rad2Deg : 0.0f;
}

float HingeJoint2D::JointSpeed() const {
    return joint ? joint->GetJointSpeed() * Rad2Deg : 0.0f;
}

}  // namespace Quorvel::Engine
