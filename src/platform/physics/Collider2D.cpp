/*
 * Turns the shape pieces a subclass describes into Box2D fixtures and keeps them in line with the
 * object's transform. Build picks the body to sit on, computes toBody and creates the fixtures;
 * Teardown undoes this in reverse. SyncBeforeStep runs ahead of a physics step, moves a host body
 * after its transform and rebuilds the fixtures when their pose on the body has changed. The
 * fixture list doubles as the in-world flag that guards Build, Teardown and ShapeChanged.
 */
#include "platform/physics/Collider2D.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/PhysicsWorld.h"

namespace Quorvel::Engine {

namespace {

// Beyond these a moving transform teleports its host body instead of sweeping
// it (spawns, stage rebuilds): Box2D clamps motion to 2 units and 90 degrees a step.
constexpr float TeleportDistance = 1.5f;
// About 69 degrees, so both limits stay below the Box2D clamps and a swept move is not cut short.
constexpr float TeleportAngle = 1.2f;  // radians

// Shoelace sum, positive for counter-clockwise points; the modulo joins the last point to the
// first. The unit square (0,0), (1,0), (1,1), (0,1) sums to 0 + 1 + 1 + 0 = 2, halved to 1.
float Area(const std::vector<Vec2>& p) {
    float a = 0.0f;
    for (std::size_t i = 0; i < p.size(); ++i) a += Vec2::Cross(p[i], p[(i + 1) % p.size()]);
    return 0.5f * a;
}

// Box2D asserts on polygons it cannot hull; drop what it would weld or find flat.
bool MakePolygon(const std::vector<Vec2>& points, b2PolygonShape& out) {
    std::vector<Vec2> kept;
    // Box2D welds vertices at this same distance, so the count checked below is the count it will
    // see.
    const float weld = 0.5f * b2_linearSlop;
    for (Vec2 p : points) {
        if (!UsablePoint(p)) return false;
        bool unique = true;
        for (Vec2 q : kept) unique = unique && (p - q).SqrLength() > weld * weld;
        if (unique) kept.push_back(p);
    }
    // Counted after welding: a quad with two coincident corners still passes as a triangle. The
    // upper bound also protects the fixed array below.
    if (kept.size() < 3 || kept.size() > static_cast<std::size_t>(b2_maxPolygonVertices)) return false;
    // The sign is dropped because pieces may wind either way; Box2D orders the hull itself.
    if (std::fabs(Area(kept)) < 1e-5f) return false;
    b2Vec2 v[b2_maxPolygonVertices];
    for (std::size_t i = 0; i < kept.size(); ++i) v[i] = ToB2(kept[i]);
    out.Set(v, static_cast<int32>(kept.size()));
    return true;
}

}  // namespace

// Teardown returns at once when no fixtures are left, so it may follow an earlier OnDisable or
// OnDestroy.
Collider2D::~Collider2D() {
    Teardown();
}

void Collider2D::OnEnable() {
    Build();
}
void Collider2D::OnDisable() {
    Teardown();
}
void Collider2D::OnDestroy() {
    Teardown();
}
void Collider2D::OnLayerChanged() {
    Refilter();
}

void Collider2D::SetOffset(Vec2 value) {
    if (offset == value) return;
    offset = value;
    ShapeChanged();
}

void Collider2D::SetTrigger(bool value) {
    if (trigger == value) return;
    trigger = value;
    // Live fixtures are switched in place, which avoids a rebuild; later builds take the flag from
    // `trigger`.
    for (b2Fixture* f : fixtures) f->SetSensor(value);
    if (body) body->RefreshMass();
}

void Collider2D::SetMaterial(const PhysicsMaterial& value) {
    material = value;
    for (b2Fixture* f : fixtures) {
        f->SetFriction(value.Friction);
        f->SetRestitution(value.Bounciness);
    }
    // Also keeps front() below from being called on an empty list.
    if (fixtures.empty()) return;
    // Contacts mix the two materials when they start; refresh the ones under way.
    for (b2ContactEdge* e = fixtures.front()->GetBody()->GetContactList(); e; e = e->next) {
        // The contact list belongs to the whole body, which other colliders may share, so contacts
        // of theirs are passed over.
        if (ColliderOf(e->contact->GetFixtureA()) == this || ColliderOf(e->contact->GetFixtureB()) == this) {
            e->contact->ResetFriction();
            e->contact->ResetRestitution();
        }
    }
}

Body2D* Collider2D::FindBody() const {
    return Owner().GetComponentInParent<Body2D>();
}

Affine2 Collider2D::ComputeToBody() const {
    const Transform& frame = body ? body->GetTransform() : GetTransform();
    // The frame carries no scale, because a Box2D body has none; the object's world scale
    // therefore stays in the result and ends up in the shape sizes. With no rotation, a collider
    // at x = 5 on a body at x = 3 gets a translation of 2.
    const Affine2 rigid = Affine2::Rigid(frame.Position().XY(), frame.RotationZ());
    return rigid.Inverse() * Affine2::FromMatrix(GetTransform().LocalToWorld());
}

void Collider2D::Build() {
    if (IsInWorld()) return;
    if (!system) system = PhysicsSystem::Of(Owner().GetScene().GetRuntime());
    if (!system) {
        Log::Error("Physics", "collider on '{}' ignored: the Runtime has no PhysicsSystem", Owner().Name());
        return;
    }
    PhysicsWorld& world = system->World();
    body = FindBody();
    // A body that cannot be created counts as none, and the collider falls back to a static host
    // of its own.
    if (body && !body->EnsureCreated()) body = nullptr;
    if (!body) {
        const Transform& t = GetTransform();
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(t.Position().XY());
        def.angle = t.RotationZ() * Deg2Rad;
        hostBody = world.World().CreateBody(&def);
    }
    world.Add(*this);
    // Needed before CreateFixtures, which hands it to Describe. The seen values record the
    // transform it was computed from, so the next sync can tell whether it still holds.
    toBody = ComputeToBody();
    seenVersion = GetTransform().Version();
    seenEuler = GetTransform().LocalEulerAngles();
    seenScale = GetTransform().LocalScale();
    seenAsRoot = !GetTransform().Parent();
    CreateFixtures();
    if (body) {
        body->Attach(*this);
        body->RefreshMass();
    }
}

void Collider2D::Teardown() {
    if (!IsInWorld()) return;
    // Must come before the host is destroyed: DestroyBody frees the fixtures too and would leave
    // dangling pointers in the list.
    DestroyFixtures();
    if (body) {
        body->Detach(*this);
        body->RefreshMass();
        body = nullptr;
    }
    if (hostBody) {
        system->World().World().DestroyBody(hostBody);
        hostBody = nullptr;
    }
    system->World().Remove(*this);
}

// Unlike Teardown, this makes no calls back into the body, which is itself going away. Only a
// collider that is still active is queued to find a new one.
void Collider2D::OnBodyLost() {
    DestroyFixtures();
    body = nullptr;
    if (system) system->World().Remove(*this);
    if (IsActiveAndEnabled()) system->World().QueueReattach(*this);
}

void Collider2D::CreateFixtures() {
    b2Body* target = body ? body->body : hostBody;
    if (!target) return;
    std::vector<ShapePiece> pieces;
    Describe(toBody, pieces);
    filterLayer = PhysicsLayers::IsValid(Owner().Layer()) ? Owner().Layer() : 0;
    b2FixtureDef def;
    def.friction = material.Friction;
    def.restitution = material.Bounciness;
    // At density 1 a shape's mass equals its area, the measure AccumulateMass uses.
    def.density = 1.0f;
    def.isSensor = trigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    int skipped = 0;
    for (const ShapePiece& piece : pieces) {
        b2CircleShape circle;
        b2PolygonShape polygon;
        b2EdgeShape edge;
        switch (piece.Type) {
            case ShapePiece::Kind::Circle:
                // Written as a negated comparison so that a NaN radius is skipped too.
                if (!(piece.Radius > b2_linearSlop) || !UsableCoordinate(piece.Radius) || !UsablePoint(piece.Center)) {
                    ++skipped;
                    continue;
                }
                circle.m_p = ToB2(piece.Center);
                circle.m_radius = piece.Radius;
                def.shape = &circle;
                break;
            case ShapePiece::Kind::Polygon:
                if (!MakePolygon(piece.Points, polygon)) {
                    ++skipped;
                    continue;
                }
                def.shape = &polygon;
                break;
            case ShapePiece::Kind::Segment:
                if (piece.Points.size() != 2 || !UsablePoint(piece.Points[0]) || !UsablePoint(piece.Points[1]) ||
                    !(Vec2::Distance(piece.Points[0], piece.Points[1]) >= b2_linearSlop)) {
                    ++skipped;
                    continue;
                }
                edge.SetTwoSided(ToB2(piece.Points[0]), ToB2(piece.Points[1]));
                def.shape = &edge;
                break;
        }
        // CreateFixture clones the shape, so the shapes local to this loop may go out of scope.
        fixtures.push_back(target->CreateFixture(&def));
    }
    if (skipped > 0) {
        Log::Warning("Physics", "collider on '{}': {} shape piece(s) too small or flat to simulate were left out",
                     Owner().Name(), skipped);
    }
}

void Collider2D::DestroyFixtures() {
    for (b2Fixture* f : fixtures) f->GetBody()->DestroyFixture(f);
    fixtures.clear();
}

// Destroying the fixtures ends their contacts, and Box2D has to find them again, so callers should
// change geometry only when it really differs. Outside the world nothing is done; the next Build
// reads the new values.
void Collider2D::ShapeChanged() {
    if (!IsInWorld()) return;
    DestroyFixtures();
    CreateFixtures();
    if (body) body->RefreshMass();
}

void Collider2D::Refilter() {
    filterLayer = PhysicsLayers::IsValid(Owner().Layer()) ? Owner().Layer() : 0;
    // Box2D keeps existing contacts under the old decision until a fixture is flagged for
    // filtering again.
    for (b2Fixture* f : fixtures) f->Refilter();
}

void Collider2D::AccumulateMass(MassProperties& total, float& inertiaAboutOrigin) const {
    MassProperties own;
    if (AnalyticMass(toBody, own)) {
        total.Area += own.Area;
        // A sum weighted by area, which becomes a centre only after division by total.Area.
        total.Center += own.Center * own.Area;
        // Parallel axis theorem: area 2 and inertia 1 about a centre at (3, 0) give 1 + 2 * 9 = 19
        // about the origin.
        inertiaAboutOrigin += own.Inertia + own.Area * own.Center.SqrLength();
        return;
    }
    for (b2Fixture* f : fixtures) {
        b2MassData md;
        f->GetShape()->ComputeMass(&md, 1.0f);
        total.Area += md.mass;
        total.Center += FromB2(md.center) * md.mass;
        // Box2D already reports this about the body origin, so no shift is added.
        inertiaAboutOrigin += md.I;
    }
}

void Collider2D::SyncBeforeStep(float dt) {
    const Transform& t = GetTransform();
    const bool moved = t.Version() != seenVersion;
    if (hostBody) {
        const bool kinematic = hostBody->GetType() == b2_kinematicBody;
        if (moved) {
            const Vec2 target = t.Position().XY();
            const Vec2 current = FromB2(hostBody->GetPosition());
            const float angle = hostBody->GetAngle();
            const float turn = Mathf::DeltaAngle(angle * Rad2Deg, t.RotationZ()) * Deg2Rad;
            const Vec2 shift = target - current;
            // A zero dt must take this branch, since the sweep divides by it.
            if (dt <= 0.0f || shift.Length() > TeleportDistance || std::fabs(turn) > TeleportAngle) {
                hostBody->SetTransform(ToB2(target), angle + turn);
                if (kinematic) {
                    // Velocity left from an earlier sweep would carry the body past the spot it
                    // was just placed on.
                    hostBody->SetLinearVelocity(b2Vec2_zero);
                    hostBody->SetAngularVelocity(0.0f);
                }
            } else if (shift.SqrLength() > 0.0f || turn != 0.0f) {
                // Swept motion: the step carries the body exactly onto the transform.
                if (!kinematic) hostBody->SetType(b2_kinematicBody);
                // A shift of 0.3 with a dt of 0.02 gives 15 units per second, which covers 0.3 in
                // that step.
                hostBody->SetLinearVelocity(ToB2(shift / dt));
                hostBody->SetAngularVelocity(turn / dt);
            }
        } else if (kinematic &&
                   (hostBody->GetLinearVelocity().LengthSquared() > 0.0f || hostBody->GetAngularVelocity() != 0.0f)) {
            // The transform has stopped, but a kinematic body keeps its velocity and would drift
            // on.
            hostBody->SetLinearVelocity(b2Vec2_zero);
            hostBody->SetAngularVelocity(0.0f);
        }
    }
    if (!moved) return;
    seenVersion = t.Version();
    // A static host's collider is its own frame: when a root transform only moved, its pose on the host is
    // what it was (its rotation and scale are all that pose depends on), so no matrix is computed.
    const bool ownFrame = !body && !t.Parent();
    // seenAsRoot matters because equal local values mean different things under a parent: local
    // scale 1 below a parent scaled by 2 is world scale 2, but 1 once unparented.
    if (ownFrame && seenAsRoot && t.LocalEulerAngles() == seenEuler && t.LocalScale() == seenScale) return;
    seenEuler = t.LocalEulerAngles();
    seenScale = t.LocalScale();
    seenAsRoot = !t.Parent();
    const Affine2 m = ComputeToBody();
    // The comparison is with the pose the fixtures were built from, so rounding noise causes no
    // rebuild while slow drift still adds up until it passes the tolerance.
    if (!m.NearlyEquals(toBody)) {
        toBody = m;
        ShapeChanged();
    }
}

// Without fixtures the given point comes back unchanged. A negative bestDistance means no
// candidate yet.
Vec2 Collider2D::ClosestPoint(Vec2 worldPoint) const {
    Vec2 best = worldPoint;
    float bestDistance = -1.0f;
    for (b2Fixture* f : fixtures) {
        b2DistanceInput in;
        in.proxyA.Set(f->GetShape(), 0);
        const b2Vec2 p = ToB2(worldPoint);
        // The proxy keeps a pointer to p, which must therefore live until b2Distance returns.
        in.proxyB.Set(&p, 1, 0.0f);
        in.transformA = f->GetBody()->GetTransform();
        in.transformB.SetIdentity();
        // Without radii a circle would be measured from its centre.
        in.useRadii = true;
        b2SimplexCache cache;
        cache.count = 0;
        b2DistanceOutput out;
        b2Distance(&out, &cache, &in);
        if (out.distance <= 0.0f || f->TestPoint(p)) return worldPoint;
        if (bestDistance < 0.0f || out.distance < bestDistance) {
            bestDistance = out.distance;
            best = FromB2(out.pointA);
        }
    }
    return best;
}

// Segments have no inside, so a collider made only of them never contains a point.
bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
    for (b2Fixture* f : fixtures) {
        if (f->TestPoint(ToB2(worldPoint))) return true;
    }
    return false;
}

}  // namespace Quorvel::Engine
