#pragma once
// Engine-internal: the Box2D world behind PhysicsSystem and the bookkeeping
// the physics components share (registries, contact pairs, pending events).
// Only the physics module's sources include this header.
//
// Filtering: the layer matrix decides in ShouldCollide, from the layer each
// collider cached when it last built or refiltered its fixtures.
//
// Contacts: Box2D reports fixture contacts; they are counted per collider
// pair, so a collider of several fixtures (capsule, polygon pieces) enters
// and exits once. Callbacks only record; after the step the events are
// delivered in the order they happened, then a stay event for every pair
// that was already touching before this step.

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collision2D.h"

namespace Quorvel::Engine {

class Body2D;
class Collider2D;
class Component;
class PhysicsSystem;
class Runtime;

inline b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}

/// Box2D asserts on NaN, infinities and coordinates so large that its
/// bounding boxes overflow; the world's entry points refuse such values.
inline constexpr float MaxWorldCoordinate = 1.0e5f;
inline constexpr float MaxWorldMagnitude = 1.0e7f;  // velocities, forces, impulses
inline bool UsableCoordinate(float v) {
    return std::isfinite(v) && std::fabs(v) <= MaxWorldCoordinate;
}
inline bool UsablePoint(Vec2 v) {
    return UsableCoordinate(v.x) && UsableCoordinate(v.y);
}
inline bool UsableMagnitude(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::fabs(v.x) <= MaxWorldMagnitude &&
           std::fabs(v.y) <= MaxWorldMagnitude;
}
inline Vec2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}
inline Collider2D* ColliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

class PhysicsWorld final : public b2ContactListener, public b2DestructionListener, public b2ContactFilter {
public:
    PhysicsWorld(PhysicsSystem& system, Vec2 gravity);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    PhysicsSystem& System() { return system; }
    b2World& World() { return world; }
    b2Body* Ground() { return ground; }
    std::uint64_t StepIndex() const { return stepIndex; }

    void Add(Body2D& b);
    void Remove(Body2D& b);
    void Add(Collider2D& c);
    void Remove(Collider2D& c);
    void QueueReattach(Collider2D& c);
    void AddEffector() { ++effectorCount; }
    void RemoveEffector() { --effectorCount; }

    void RefilterAll();

    void Step(float dt, int velocityIterations, int positionIterations);
    void RenderPoses(float alpha);

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture*) override {}
    /// Layer filtering with all 32 layers (Box2D's own filter bits hold only 16).
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

private:
    enum class EventKind { Enter, Stay, Exit };
    struct PairKey {
        const Collider2D* a;
        const Collider2D* b;
        bool operator==(const PairKey&) const = default;
    };
    struct PairHash {
        std::size_t operator()(const PairKey& k) const {
            return std::hash<const void*>()(k.a) * 31u ^ std::hash<const void*>()(k.b);
        }
    };
    struct Pair {
        Ref<Collider2D> a, b;
        Collider2D* rawA = nullptr;  // identity only; never dereferenced once the pair is gone
        Collider2D* rawB = nullptr;
        int touching = 0;
        bool sensor = false;
        std::uint64_t enteredStep = 0;
    };
    struct Event {
        EventKind kind;
        Ref<Collider2D> a, b;
        bool sensor = false;
        Vec2 relativeVelocity;  // b minus a
        ContactPoints points;   // normals point from a to b
    };

    static PairKey KeyOf(Collider2D* x, Collider2D* y);
    void ProcessReattach();
    void ApplyEffectors();
    void CollectStays(std::vector<Event>& out);
    void Deliver();
    void DeliverSide(const Event& e, bool sideA);
    static void Capture(b2Contact* contact, Event& e);

    PhysicsSystem& system;
    b2World world;
    b2Body* ground = nullptr;            // owned by the world; anchor of joints to the world
    std::vector<Body2D*> bodies;         // not owned: bodies with a Box2D body
    std::vector<Collider2D*> colliders;  // not owned: colliders in the world
    std::vector<Ref<Collider2D>> reattach;
    using PairMap = std::unordered_map<PairKey, Pair, PairHash>;
    PairMap pairs;
    /// Nodes of pairs that stopped touching, given to the next pair that starts: contacts begin and end all
    /// through play, and a map node each time would be a heap allocation in a steady frame.
    std::vector<PairMap::node_type> spareNodes;
    std::vector<Event> pending;
    std::vector<Event> delivering;
    /// The components a contact is delivered to (see DeliverSide), kept so delivering allocates nothing.
    std::vector<Ref<Component>> receivers;
    int effectorCount = 0;
    std::uint64_t stepIndex = 0;
};

}  // namespace Quorvel::Engine
