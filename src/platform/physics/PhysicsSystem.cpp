/*
 * Runs the 2D physics of a Runtime and answers spatial queries on its Box2D world. Steps and
 * render passes are forwarded to PhysicsWorld, which holds the bodies, contacts and step counter,
 * while the layer table and iteration counts stay in the system. A query hands Box2D a small
 * callback object, filters the fixtures it is offered by layer mask and trigger flag, and turns
 * the survivors back into colliders. The Physics functions look up the current Runtime's system on
 * each call and fall back to an empty result without one.
 */
#include "platform/physics/PhysicsSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"

namespace Quorvel::Engine {

namespace {

// Shared filter of the queries. The layer is read from the owning object at query time, not from
// the cached filterLayer that contacts use. With the owner on layer 8 the tested bit is 1 << 8 =
// 256, so a mask of 255 misses it.
bool Accepts(b2Fixture* f, std::uint32_t mask, bool hitTriggers) {
    const Collider2D* c = ColliderOf(f);
    if (!c || (f->IsSensor() && !hitTriggers)) return false;
    return (mask & (1u << c->Owner().Layer())) != 0;
}

// Keeps the nearest accepted hit. Box2D reports fixtures in no set order, but an accepted hit
// shortens the ray to its own fraction, so the last one written is the nearest: hits at 0.8 and
// then 0.3 leave 0.3, and a fixture at 0.5 is no longer reported. Without a hit, Collider stays
// null.
class ClosestRay final : public b2RayCastCallback {
public:
    ClosestRay(std::uint32_t mask, bool triggers) : mask(mask), triggers(triggers) {}
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        if (!Accepts(f, mask, triggers)) return -1.0f;  // ignore and go on
        hit.Collider = ColliderOf(f);
        hit.Point = FromB2(point);
        hit.Normal = FromB2(normal);
        hit.Fraction = fraction;
        return fraction;  // clip the ray: only nearer hits from now on
    }
    RaycastHit2D hit;

private:
    std::uint32_t mask;
    bool triggers;
};

// Collects the colliders that touch the probe shape. Returning true asks Box2D for the next
// fixture and false ends the query, so with firstOnly the answer is the first match the tree
// happens to visit, not the nearest one.
class Overlaps final : public b2QueryCallback {
public:
    // The probe is kept by reference and has to outlive this object.
    Overlaps(const b2Shape& probe, std::uint32_t mask, bool triggers, bool firstOnly)
        : probe(probe), mask(mask), triggers(triggers), firstOnly(firstOnly) {}
    bool ReportFixture(b2Fixture* f) override {
        if (!Accepts(f, mask, triggers)) return true;
        Collider2D* c = ColliderOf(f);
        // A collider may own several fixtures; it is listed once, and looking here first also
        // saves the exact shape test.
        if (std::find(found.begin(), found.end(), c) != found.end()) return true;
        b2Transform identity;
        identity.SetIdentity();
        // The tree query compares bounding boxes, which may overlap where the shapes do not, so
        // the exact test decides. The probe's transform is the identity because its centre is
        // already in world coordinates.
        if (!b2TestOverlap(f->GetShape(), 0, &probe, 0, f->GetBody()->GetTransform(), identity)) return true;
        found.push_back(c);
        return !firstOnly;
    }
    std::vector<Collider2D*> found;

private:
    const b2Shape& probe;
    std::uint32_t mask;
    bool triggers;
    bool firstOnly;
};

std::vector<Collider2D*> QueryCircle(b2World& world, Vec2 center, float radius, std::uint32_t mask, bool triggers,
                                     bool firstOnly) {
    b2CircleShape circle;
    circle.m_p = ToB2(center);
    circle.m_radius = std::max(radius, 0.0f);
    Overlaps query(circle, mask, triggers, firstOnly);
    b2AABB box;
    box.lowerBound = ToB2(center - Vec2{radius, radius});
    box.upperBound = ToB2(center + Vec2{radius, radius});
    world.QueryAABB(&query, box);
    return query.found;
}

// Covers both failures, no current Runtime and a Runtime without physics, with one logged error
// and null; `what` puts the name of the called function in the message.
PhysicsSystem* CurrentSystem(const char* what) {
    Runtime* rt = Runtime::CurrentOrNull();
    PhysicsSystem* system = rt ? PhysicsSystem::Of(*rt) : nullptr;
    if (!system) Log::Error("Physics", "Physics::{}: the current Runtime has no PhysicsSystem", what);
    return system;
}

}  // namespace

// The world comes last: it receives a reference to this system, whose layer table its collision
// filter reads.
PhysicsSystem::PhysicsSystem(PhysicsSettings settings)
    : layers(settings.Layers),
      velocityIterations(settings.VelocityIterations),
      positionIterations(settings.PositionIterations),
      world(std::make_unique<PhysicsWorld>(*this, settings.Gravity)) {}

// Defined here, where PhysicsWorld is a complete type; the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
PhysicsSystem::~PhysicsSystem() = default;

PhysicsSystem* PhysicsSystem::Of(Runtime& runtime) {
    return runtime.GetSystem<PhysicsSystem>();
}

Vec2 PhysicsSystem::Gravity() const {
    return FromB2(world->World().GetGravity());
}

void PhysicsSystem::SetGravity(Vec2 gravity) {
    world->World().SetGravity(ToB2(gravity));
}

void PhysicsSystem::SetLayers(const PhysicsLayers& table) {
    // The table has to be in place before refiltering, because ShouldCollide looks it up through
    // Layers().
    layers = table;
    world->RefilterAll();
}

std::uint64_t PhysicsSystem::StepCount() const {
    return world->StepIndex();
}

void PhysicsSystem::OnPhysicsStep(Runtime&, float fixedDeltaTime) {
    // A zero or negative step is skipped whole: the step counter stays put and no contact events
    // are delivered.
    if (fixedDeltaTime <= 0.0f) return;
    world->Step(fixedDeltaTime, velocityIterations, positionIterations);
}

void PhysicsSystem::OnBeforeRender(Runtime&, float alpha) {
    world->RenderPoses(alpha);
}

RaycastHit2D PhysicsSystem::Raycast(Vec2 origin, Vec2 direction, float distance, std::uint32_t layerMask,
                                    bool hitTriggers) {
    const Vec2 dir = direction.Normalized();
    // Written as a negated comparison so that a NaN distance is refused too.
    if (dir.SqrLength() == 0.0f || !(distance > 0.0f)) return {};
    const float length = std::min(distance, 1e5f);
    // Box2D asserts that a ray has length. A tiny distance, or a short one far from the origin, can make both
    // ends the same float point; such a ray (and one with a non-finite end) meets nothing.
    const b2Vec2 from = ToB2(origin);
    const b2Vec2 to = ToB2(origin + dir * length);
    if (!((to - from).LengthSquared() > 0.0f) || !to.IsValid() || !from.IsValid()) return {};
    ClosestRay ray(layerMask, hitTriggers);
    world->World().RayCast(&ray, from, to);
    // The fraction is relative to the capped length, not to the distance asked for: a hit at 0.25
    // of a ray 20 long is 5 away. A miss leaves both at 0.
    ray.hit.Distance = ray.hit.Fraction * length;
    return ray.hit;
}

Collider2D* PhysicsSystem::OverlapCircle(Vec2 center, float radius, std::uint32_t layerMask, bool hitTriggers) {
    auto found = QueryCircle(world->World(), center, radius, layerMask, hitTriggers, true);
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> PhysicsSystem::OverlapCircleAll(Vec2 center, float radius, std::uint32_t layerMask,
                                                         bool hitTriggers) {
    return QueryCircle(world->World(), center, radius, layerMask, hitTriggers, false);
}

// Finds a collider whose shape contains the point and stops at the first one the tree offers. Edge
// and chain shapes have no inside in Box2D, so TestPoint does not match them.
Collider2D* PhysicsSystem::OverlapPoint(Vec2 point, std::uint32_t layerMask, bool hitTriggers) {
    class PointQuery final : public b2QueryCallback {
    public:
        PointQuery(b2Vec2 p, std::uint32_t mask, bool triggers) : p(p), mask(mask), triggers(triggers) {}
        bool ReportFixture(b2Fixture* f) override {
            if (!Accepts(f, mask, triggers) || !f->TestPoint(p)) return true;
            hit = ColliderOf(f);
            return false;
        }
        Collider2D* hit = nullptr;

    private:
        b2Vec2 p;
        std::uint32_t mask;
        bool triggers;
    };
    PointQuery query(ToB2(point), layerMask, hitTriggers);
    b2AABB box;
    // The small box merely gives the tree query some extent; TestPoint then checks the exact
    // point.
    box.lowerBound = ToB2(point - Vec2{1e-3f, 1e-3f});
    box.upperBound = ToB2(point + Vec2{1e-3f, 1e-3f});
    world->World().QueryAABB(&query, box);
    return query.hit;
}

// The facade has no trigger switch, so the member function's default applies and triggers are hit
// as well.
RaycastHit2D Physics::Raycast(Vec2 origin, Vec2 direction, float distance, std::uint32_t layerMask) {
    PhysicsSystem* s = CurrentSystem("Raycast");
    return s ? s->Raycast(origin, direction, distance, layerMask) : RaycastHit2D{};
}

Collider2D* Physics::OverlapCircle(Vec2 center, float radius, std::uint32_t layerMask) {
    PhysicsSystem* s = CurrentSystem("OverlapCircle");
    return s ? s->OverlapCircle(center, radius, layerMask) : nullptr;
}

std::vector<Collider2D*> Physics::OverlapCircleAll(Vec2 center, float radius, std::uint32_t layerMask) {
    PhysicsSystem* s = CurrentSystem("OverlapCircleAll");
    return s ? s->OverlapCircleAll(center, radius, layerMask) : std::vector<Collider2D*>{};
}

Collider2D* Physics::OverlapPoint(Vec2 point, std::uint32_t layerMask) {
    PhysicsSystem* s = CurrentSystem("OverlapPoint");
    return s ? s->OverlapPoint(point, layerMask) : nullptr;
}

int Physics::NameToLayer(std::string_view name) {
    PhysicsSystem* s = CurrentSystem("NameToLayer");
    return s ? s->Layers().NameToLayer(name) : -1;
}

std::string Physics::LayerToName(int layer) {
    PhysicsSystem* s = CurrentSystem("LayerToName");
    return s ? s->Layers().LayerToName(layer) : std::string();
}

bool Physics::LayersCollide(int a, int b) {
    PhysicsSystem* s = CurrentSystem("LayersCollide");
    return s && s->Layers().LayersCollide(a, b);
}

}  // namespace Quorvel::Engine
