/*
 * Keeps one Box2D body and the Transform of its object describing the same pose. Setters store a
 * value and pass it on when a body exists, so EnsureCreated can build one later from the stored
 * fields. Around a physics step SyncBeforeStep must run first, taking in outside Transform changes
 * and queued move targets, then ReadBackAfterStep copies the result back, and RenderPose blends
 * the last two poses for drawing. The shared marker is syncedVersion: a Transform version that
 * differs from it means that something other than this class moved the object.
 */
#include "platform/physics/Body2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/PhysicsWorld.h"

namespace Quorvel::Engine {

namespace {

b2BodyType ToB2Type(BodyType t) {
    switch (t) {
        case BodyType::Dynamic:
            return b2_dynamicBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
    }
    // Reached only if the value lies outside the enum. The switch has no default, so a compiler
    // can warn when a new enumerator is left out.
    return b2_dynamicBody;
}

// Maps an angle into [0, 360): -30 becomes 330 and 725 becomes 5. The last test matters because a
// tiny negative remainder plus 360 rounds to exactly 360 in float, which must give 0.
float Normalized360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    return d >= 360.0f ? 0.0f : d;
}

}  // namespace

// OnDestroy releases as well; whichever runs second finds body null and returns at once.
Body2D::~Body2D() {
    Release();
}

// Does nothing once a body exists, so it may be called repeatedly. The new body takes its pose
// from the Transform and its motion from the stored fields, then claims the colliders that belong
// to it.
bool Body2D::EnsureCreated() {
    if (body) return true;
    if (!system) system = PhysicsSystem::Of(Owner().GetScene().GetRuntime());
    if (!system) {
        Log::Error("Physics", "Body2D on '{}' ignored: the Runtime has no PhysicsSystem", Owner().Name());
        return false;
    }
    const Transform& t = GetTransform();
    b2BodyDef def;
    def.type = ToB2Type(type);
    def.position = ToB2(t.Position().XY());
    def.angle = t.RotationZ() * Deg2Rad;
    def.linearVelocity = ToB2(velocity);
    def.angularVelocity = angularVelocity * Deg2Rad;
    def.linearDamping = linearDrag;
    def.angularDamping = angularDrag;
    def.gravityScale = gravityScale;
    def.bullet = bullet;
    def.fixedRotation = fixedRotation;
    // Before OnEnable running is still false, so a body made that early starts disabled until
    // OnEnable calls ApplyEnabled.
    def.enabled = simulated && running;
    // Box2D keeps this raw address, so the component must stay at the same place in memory for as
    // long as the body lives.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    PhysicsWorld& world = system->World();
    body = world.World().CreateBody(&def);
    world.Add(*this);
    syncedVersion = t.Version();
    // Both poses start equal, so the first interpolated frame has nothing to slide from.
    previousPosition = currentPosition = t.Position().XY();
    previousAngle = currentAngle = def.angle * Rad2Deg;
    // Colliders below that sit on a body of their own (or an ancestor's) move onto this one.
    for (Collider2D* c : Owner().GetComponentsInChildren<Collider2D>()) {
        if (c->IsInWorld() && c->body != this && c->FindBody() == this) {
            c->Teardown();
            c->Build();
        }
    }
    // Runs after the loop because the mass centre and inertia depend on which colliders ended up
    // attached.
    RefreshMass();
    return true;
}

void Body2D::Release() {
    if (!body) return;
    std::vector<Collider2D*> attached;
    // The loop walks a private copy, so a Detach made while a collider is being told cannot
    // invalidate the iteration. The colliders hear of it first because DestroyBody frees the
    // body's fixtures too.
    attached.swap(colliders);
    for (Collider2D* c : attached) c->OnBodyLost();
    PhysicsWorld& world = system->World();
    world.Remove(*this);
    world.World().DestroyBody(body);
    body = nullptr;
    if (renderPoseSet) GetTransform().ClearRenderPose();
}

void Body2D::OnEnable() {
    running = true;
    if (EnsureCreated()) ApplyEnabled();
}

// The body is only disabled, not destroyed, so it keeps its velocity for the next OnEnable.
void Body2D::OnDisable() {
    running = false;
    ApplyEnabled();
}

void Body2D::OnDestroy() {
    Release();
}

void Body2D::ApplyEnabled() {
    if (body) body->SetEnabled(simulated && running);
}

void Body2D::Attach(Collider2D& c) {
    if (std::find(colliders.begin(), colliders.end(), &c) == colliders.end()) colliders.push_back(&c);
}

void Body2D::Detach(Collider2D& c) {
    colliders.erase(std::remove(colliders.begin(), colliders.end(), &c), colliders.end());
}

// Replaces the mass data Box2D derives from fixture densities. Inertia is summed per unit of area
// and then scaled: with mass 2 and a total area of 4, the area-weighted centre sum is divided by 4
// and the inertia multiplied by 0.5. Triggers add nothing.
void Body2D::RefreshMass() {
    if (!body || type != BodyType::Dynamic) return;
    // The mass is ours; the shapes only say where it sits and how it spreads.
    MassProperties total;
    float inertia = 0.0f;
    for (const Collider2D* c : colliders) {
        if (!c->IsTrigger()) c->AccumulateMass(total, inertia);
    }
    b2MassData md;
    md.mass = mass;
    md.center = b2Vec2_zero;
    md.I = 0.0f;
    // Without any solid area the centre stays at the body's origin and inertia is 0, so torque
    // does not turn the body.
    if (total.Area > 1e-9f) {
        md.center = ToB2(total.Center / total.Area);
        md.I = inertia * (mass / total.Area);
    }
    body->SetMassData(&md);
}

void Body2D::SetType(BodyType t) {
    if (type == t) return;
    type = t;
    if (!body) return;
    body->SetType(ToB2Type(t));
    // Box2D recomputes the mass from the fixtures when the type changes, so ours has to be put
    // back.
    RefreshMass();
}

bool Body2D::Accept(bool usable, const char* what, Vec2 value) const {
    if (usable) return true;
    Log::Error("Physics", "{}: {} ({}, {}) refused: not finite or beyond what the world holds", Owner().Name(), what,
               value.x, value.y);
    return false;
}

// The live body is the source while it exists; the field holds the last value set, not what the
// simulation made of it.
Vec2 Body2D::Velocity() const {
    return body ? FromB2(body->GetLinearVelocity()) : velocity;
}

void Body2D::SetVelocity(Vec2 v) {
    if (!Accept(UsableMagnitude(v), "velocity", v)) return;
    velocity = v;
    if (body) body->SetLinearVelocity(ToB2(v));
}

float Body2D::AngularVelocity() const {
    return body ? body->GetAngularVelocity() * Rad2Deg : angularVelocity;
}

void Body2D::SetAngularVelocity(float degreesPerSecond) {
    if (!Accept(UsableMagnitude({degreesPerSecond, 0.0f}), "angular velocity", {degreesPerSecond, 0.0f})) return;
    angularVelocity = degreesPerSecond;
    if (body) body->SetAngularVelocity(degreesPerSecond * Deg2Rad);
}

void Body2D::SetMass(float value) {
    // Written as a negated comparison so that NaN is caught along with zero and negative values.
    if (!(value > 0.0f)) {
        Log::Warning("Physics", "Body2D on '{}': mass {} is not positive; using 0.0001", Owner().Name(), value);
        value = 0.0001f;
    }
    mass = value;
    RefreshMass();
}

void Body2D::SetGravityScale(float scale) {
    gravityScale = scale;
    if (body) {
        body->SetGravityScale(scale);
        // A sleeping body is not integrated and would not react to the new gravity until something
        // else woke it.
        body->SetAwake(true);
    }
}

void Body2D::SetLinearDrag(float drag) {
    linearDrag = drag;
    if (body) body->SetLinearDamping(drag);
}

void Body2D::SetAngularDrag(float drag) {
    angularDrag = drag;
    if (body) body->SetAngularDamping(drag);
}

void Body2D::SetBullet(bool value) {
    bullet = value;
    if (body) body->SetBullet(value);
}

void Body2D::SetFixedRotation(bool value) {
    fixedRotation = value;
    if (!body) return;
    body->SetFixedRotation(value);
    // Changing this flag also makes Box2D recompute the mass from the fixtures.
    RefreshMass();
}

void Body2D::SetSimulated(bool value) {
    simulated = value;
    ApplyEnabled();
}

void Body2D::SetInterpolate(bool value) {
    interpolate = value;
}

// Without a body, or on one that is not dynamic, the force is dropped rather than kept for later.
// The same holds for torque and impulses.
void Body2D::AddForce(Vec2 force) {
    if (!Accept(UsableMagnitude(force), "force", force)) return;
    if (body && type == BodyType::Dynamic) body->ApplyForceToCenter(ToB2(force), true);
}

void Body2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint) {
    if (!Accept(UsableMagnitude(force), "force", force) || !Accept(UsablePoint(worldPoint), "point", worldPoint))
        return;
    if (body && type == BodyType::Dynamic) body->ApplyForce(ToB2(force), ToB2(worldPoint), true);
}

void Body2D::AddTorque(float torque) {
    if (!Accept(UsableMagnitude({torque, 0.0f}), "torque", {torque, 0.0f})) return;
    if (body && type == BodyType::Dynamic) body->ApplyTorque(torque, true);
}

void Body2D::AddImpulse(Vec2 impulse) {
    if (!Accept(UsableMagnitude(impulse), "impulse", impulse)) return;
    if (body && type == BodyType::Dynamic) body->ApplyLinearImpulseToCenter(ToB2(impulse), true);
}

void Body2D::AddImpulseAtPosition(Vec2 impulse, Vec2 worldPoint) {
    if (!Accept(UsableMagnitude(impulse), "impulse", impulse) || !Accept(UsablePoint(worldPoint), "point", worldPoint))
        return;
    if (body && type == BodyType::Dynamic) body->ApplyLinearImpulse(ToB2(impulse), ToB2(worldPoint), true);
}

// Only records the target; SyncBeforeStep turns it into a velocity. A later call before that step
// replaces the earlier one.
void Body2D::MovePosition(Vec2 worldPosition) {
    if (!Accept(UsablePoint(worldPosition), "position", worldPosition)) return;
    hasMoveTarget = true;
    moveTarget = worldPosition;
}

void Body2D::MoveRotation(float worldDegrees) {
    if (!Accept(UsableMagnitude({worldDegrees, 0.0f}), "rotation", {worldDegrees, 0.0f})) return;
    hasRotateTarget = true;
    rotateTarget = worldDegrees;
}

Vec2 Body2D::Position() const {
    return body ? FromB2(body->GetPosition()) : GetTransform().Position().XY();
}

float Body2D::Rotation() const {
    return body ? body->GetAngle() * Rad2Deg : GetTransform().RotationZ();
}

void Body2D::SetPosition(Vec2 worldPosition) {
    if (!Accept(UsablePoint(worldPosition), "position", worldPosition)) return;
    Transform& t = GetTransform();
    t.SetPosition({worldPosition, t.Position().z});
    if (!body) return;
    body->SetTransform(ToB2(worldPosition), body->GetAngle());
    if (type != BodyType::Static) body->SetAwake(true);
    // Marks our own Transform write as known, otherwise the next SyncBeforeStep would teleport the
    // body again. Setting both poses equal below keeps interpolation from drawing a slide across
    // the jump.
    syncedVersion = t.Version();
    previousPosition = currentPosition = worldPosition;
}

void Body2D::SetRotation(float worldDegrees) {
    if (!Accept(UsableMagnitude({worldDegrees, 0.0f}), "rotation", {worldDegrees, 0.0f})) return;
    Transform& t = GetTransform();
    const Vec3 e = t.EulerAngles();
    t.SetEulerAngles({e.x, e.y, worldDegrees});
    if (!body) return;
    body->SetTransform(body->GetPosition(), worldDegrees * Deg2Rad);
    if (type != BodyType::Static) body->SetAwake(true);
    syncedVersion = t.Version();
    previousAngle = currentAngle = worldDegrees;
}

Vec2 Body2D::WorldCenterOfMass() const {
    return body ? FromB2(body->GetWorldCenter()) : GetTransform().Position().XY();
}

bool Body2D::IsAwake() const {
    return body && body->IsAwake();
}

void Body2D::WakeUp() {
    if (body) body->SetAwake(true);
}

void Body2D::Sleep() {
    if (body) body->SetAwake(false);
}

// Needs an existing body. Outside moves are applied before the move targets, so a target's
// velocity is measured from the teleported position.
void Body2D::SyncBeforeStep(float dt) {
    previousPosition = currentPosition;
    previousAngle = currentAngle;
    const Transform& t = GetTransform();
    if (t.Version() != syncedVersion) {
        // Moved by code: teleport, keeping the body's angle continuous so joint angles do not jump by 360.
        const Vec2 p = t.Position().XY();
        // Adds the shortest turn to the body's unwrapped angle: a body at 350 degrees whose
        // Transform now reads 10 goes to 370, not back to 10.
        const float angle = body->GetAngle() + Mathf::DeltaAngle(body->GetAngle() * Rad2Deg, t.RotationZ()) * Deg2Rad;
        // A transform moved to where the world cannot go keeps the body where it was.
        if (!Accept(UsablePoint(p) && std::isfinite(angle), "position", p)) {
            // Accepting the version here keeps the same refused move from being logged again on
            // every step.
            syncedVersion = t.Version();
            return;
        }
        body->SetTransform(ToB2(p), angle);
        if (type != BodyType::Static) body->SetAwake(true);
        syncedVersion = t.Version();
        previousPosition = currentPosition = p;
        previousAngle = currentAngle = angle * Rad2Deg;
    }
    // The distance is divided by dt, so a target 1 unit away with a step of 0.02 s gives 50 units
    // per second. A zero dt would divide by zero, and static bodies have no velocity.
    if ((hasMoveTarget || hasRotateTarget) && dt > 0.0f && type != BodyType::Static) {
        savedVelocity = FromB2(body->GetLinearVelocity());
        savedAngular = body->GetAngularVelocity();
        restoreVelocity = true;
        if (hasMoveTarget) body->SetLinearVelocity(ToB2((moveTarget - FromB2(body->GetPosition())) / dt));
        if (hasRotateTarget) {
            body->SetAngularVelocity(Mathf::DeltaAngle(body->GetAngle() * Rad2Deg, rotateTarget) * Deg2Rad / dt);
        }
        body->SetAwake(true);
    }
    // Targets last for one step, even when the branch above ignored them.
    hasMoveTarget = hasRotateTarget = false;
}

void Body2D::ReadBackAfterStep() {
    // The velocity made up to reach a target must not carry on after the step. Both parts are
    // restored even if only one had a target, and this comes before the early return so that it
    // also happens for a body now disabled or asleep.
    if (restoreVelocity) {
        restoreVelocity = false;
        body->SetLinearVelocity(ToB2(savedVelocity));
        body->SetAngularVelocity(savedAngular);
    }
    if (type == BodyType::Static || !body->IsEnabled() || !body->IsAwake()) return;
    Transform& t = GetTransform();
    const Vec2 p = FromB2(body->GetPosition());
    const float degrees = body->GetAngle() * Rad2Deg;
    // Moving the body's transform moves its colliders' transforms with it, but not their pose on the body:
    // a collider nothing else moved since its last sync keeps its shape and skips recomputing it next step.
    for (Collider2D* c : colliders) c->inSyncWithBody = c->GetTransform().Version() == c->seenVersion;
    const Vec3 pos = t.Position();
    if (pos.x != p.x || pos.y != p.y) t.SetPosition({p, pos.z});
    const Vec3 e = t.EulerAngles();
    // The body's angle may lie beyond a full turn, so 370 is written as 10. Differences up to
    // 0.0001 degrees are skipped, which avoids changing the Transform for rounding noise.
    if (std::fabs(Mathf::DeltaAngle(e.z, degrees)) > 1e-4f) t.SetEulerAngles({e.x, e.y, Normalized360(degrees)});
    for (Collider2D* c : colliders) {
        if (c->inSyncWithBody) c->seenVersion = c->GetTransform().Version();
    }
    // Read after the writes above, so they do not look like an outside move at the next step.
    syncedVersion = t.Version();
    currentPosition = p;
    currentAngle = degrees;
}

// Needs an existing body. With x going from 1 to 2 and alpha 0.25 it draws 1.25. A Transform moved
// since the last sync is drawn where it was put, not blended from stale poses.
void Body2D::RenderPose(float alpha) {
    Transform& t = GetTransform();
    const bool show = interpolate && body->IsEnabled() && type != BodyType::Static && t.Version() == syncedVersion;
    if (!show) {
        if (renderPoseSet) t.ClearRenderPose();
        renderPoseSet = false;
        return;
    }
    t.SetRenderPose(Mathf::Lerp(previousPosition, currentPosition, alpha),
                    Mathf::LerpAngle(previousAngle, currentAngle, alpha));
    renderPoseSet = true;
}

}  // namespace Quorvel::Engine
