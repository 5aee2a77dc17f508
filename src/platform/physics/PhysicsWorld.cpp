/*
 * Drives one Box2D world and turns its fixture contacts into enter, stay and exit calls on
 * components. A step rebuilds queued colliders, syncs bodies and colliders, applies effectors,
 * lets Box2D solve, reads the poses back and then delivers events. Contact callbacks fill `pairs`,
 * which counts touching fixtures per pair of colliders, and `pending`, which holds events until
 * delivery. Handlers therefore run after Box2D has finished and may change the world; contacts
 * that end because of this are queued for the next step.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/PointEffector2D.h"

namespace Quorvel::Engine {

// The world calls back into this object for contacts, destroyed joints and filtering. The ground
// is a default body, static at the origin and without fixtures, so joints can hang on it but
// nothing collides with it.
PhysicsWorld::PhysicsWorld(PhysicsSystem& owner, Vec2 gravity) : system(owner), world(ToB2(gravity)) {
    world.SetContactListener(this);
    world.SetDestructionListener(this);
    world.SetContactFilter(this);
    b2BodyDef def;
    ground = world.CreateBody(&def);
}

// The pair map and event lists are declared after the world and so are destroyed before it;
// unhooking first ensures that no callback can reach them by then.
PhysicsWorld::~PhysicsWorld() {
    world.SetContactListener(nullptr);
    world.SetDestructionListener(nullptr);
    world.SetContactFilter(nullptr);
}

void PhysicsWorld::Add(Body2D& b) {
    bodies.push_back(&b);
}

void PhysicsWorld::Remove(Body2D& b) {
    auto it = std::find(bodies.begin(), bodies.end(), &b);
    if (it != bodies.end()) bodies.erase(it);
}

// The collider remembers its slot in the list, which lets Remove work without a search.
void PhysicsWorld::Add(Collider2D& c) {
    c.registeredIndex = static_cast<int>(colliders.size());
    colliders.push_back(&c);
}

// Constant-time removal: the last collider moves into the freed slot and takes over its index, so
// the list keeps no order. A collider that is not registered has index -1 and is left alone.
void PhysicsWorld::Remove(Collider2D& c) {
    if (c.registeredIndex < 0) return;
    const auto index = static_cast<std::size_t>(c.registeredIndex);
    colliders[index] = colliders.back();
    colliders[index]->registeredIndex = c.registeredIndex;
    colliders.pop_back();
    // Has to come last: when the removed collider is itself the last entry, the lines above have
    // just written its old index back.
    c.registeredIndex = -1;
}

void PhysicsWorld::QueueReattach(Collider2D& c) {
    reattach.emplace_back(c);
}

// Replaces Box2D's own category and mask test. Both layers are the cached ones, so a layer change
// on an object takes effect once its collider has refiltered or rebuilt. Fixtures without a
// collider are let through.
bool PhysicsWorld::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    const Collider2D* a = ColliderOf(fa);
    const Collider2D* b = ColliderOf(fb);
    if (!a || !b) return true;
    return system.Layers().LayersCollide(a->filterLayer, b->filterLayer);
}

void PhysicsWorld::RefilterAll() {
    for (Collider2D* c : colliders) c->Refilter();
}

// Gives both orders of a pair the same key. std::less is used because it orders unrelated pointers
// reliably, which a plain < does not promise.
PhysicsWorld::PairKey PhysicsWorld::KeyOf(Collider2D* x, Collider2D* y) {
    return std::less<const Collider2D*>()(x, y) ? PairKey{x, y} : PairKey{y, x};
}

// Fills in the contact points and the velocity of B relative to A, including the part that comes
// from rotation. It is measured at the first contact point, or at the centre of A's body when
// there is none, as with sensors. With A at rest and B falling at 10, the result is (0, -10).
void PhysicsWorld::Capture(b2Contact* contact, Event& e) {
    b2Body* ba = contact->GetFixtureA()->GetBody();
    b2Body* bb = contact->GetFixtureB()->GetBody();
    b2Vec2 at = ba->GetWorldCenter();
    const int count = contact->GetManifold()->pointCount;
    if (count > 0 && !e.sensor) {
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        at = wm.points[0];
        for (int i = 0; i < count; ++i)
            e.points.push_back({FromB2(wm.points[i]), FromB2(wm.normal), wm.separations[i]});
    }
    e.relativeVelocity = FromB2(bb->GetLinearVelocityFromWorldPoint(at) - ba->GetLinearVelocityFromWorldPoint(at));
}

void PhysicsWorld::BeginContact(b2Contact* contact) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b || a == b) return;
    const PairKey key = KeyOf(a, b);
    auto found = pairs.find(key);
    if (found == pairs.end()) {
        if (spareNodes.empty()) {
            found = pairs.emplace(key, Pair{}).first;
        } else {
            // A node's key can be changed only while it is outside the map, so the spare is
            // rewritten first and then inserted.
            PairMap::node_type node = std::move(spareNodes.back());
            spareNodes.pop_back();
            node.key() = key;
            node.mapped() = Pair{};
            found = pairs.insert(std::move(node)).position;
        }
    }
    Pair& pair = found->second;
    // Just the first touching fixture contact makes an event. A capsule whose second fixture lands
    // later raises the count from 1 to 2 and stays silent; EndContact counts down the same way.
    if (pair.touching++ > 0) return;
    pair.a = Ref<Collider2D>(a);
    pair.b = Ref<Collider2D>(b);
    pair.rawA = a;
    pair.rawB = b;
    pair.sensor = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    pair.enteredStep = stepIndex;
    Event e{EventKind::Enter, pair.a, pair.b, pair.sensor, {}, {}};
    // Begin runs before the solver: this is the velocity of the impact.
    Capture(contact, e);
    // Orient the event as the pair: a is fixture A's collider.
    pending.push_back(std::move(e));
}

// Box2D also calls this when a touching fixture is destroyed, which can happen between steps; the
// exit then waits in `pending` for the next delivery.
void PhysicsWorld::EndContact(b2Contact* contact) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b || a == b) return;
    auto it = pairs.find(KeyOf(a, b));
    if (it == pairs.end()) return;
    if (--it->second.touching > 0) return;
    // The event follows this contact's own fixture order, which may differ from the pair's; the
    // velocity below uses the same order, so the two agree.
    Event e{EventKind::Exit, Ref<Collider2D>(a), Ref<Collider2D>(b), it->second.sensor, {}, {}};
    b2Body* ba = contact->GetFixtureA()->GetBody();
    b2Body* bb = contact->GetFixtureB()->GetBody();
    e.relativeVelocity = FromB2(bb->GetLinearVelocity() - ba->GetLinearVelocity());
    pending.push_back(std::move(e));
    PairMap::node_type node = pairs.extract(it);
    node.mapped() = Pair{};  // lets go of its references at once
    spareNodes.push_back(std::move(node));
}

// Box2D calls this for a joint that dies along with one of its bodies. Clearing the hinge's
// pointer keeps it from using the freed joint.
void PhysicsWorld::SayGoodbye(b2Joint* joint) {
    if (auto* hinge = reinterpret_cast<HingeJoint2D*>(joint->GetUserData().pointer)) hinge->joint = nullptr;
}

void PhysicsWorld::ProcessReattach() {
    if (reattach.empty()) return;
    std::vector<Ref<Collider2D>> list;
    // Requests made while building go into the emptied member list and wait for the next step, so
    // this loop's list does not change under it.
    list.swap(reattach);
    for (const auto& ref : list) {
        Collider2D* c = ref.Get();
        // A collider queued twice is built once, since the second entry finds it in the world. One
        // that was destroyed or disabled in the meantime is dropped.
        if (c && !c->IsInWorld() && c->IsActiveAndEnabled()) c->Build();
    }
}

// Works from the sensor pairs known before this step's solve, so a body that enters a field during
// the solve gets its first push in the next step.
void PhysicsWorld::ApplyEffectors() {
    if (effectorCount <= 0 || pairs.empty()) return;
    // One push per (field, body) per step, however many fixtures overlap.
    std::vector<std::pair<const PointEffector2D*, const Body2D*>> applied;
    for (auto& [key, pair] : pairs) {
        if (!pair.sensor || pair.touching <= 0) continue;
        // Either collider may be the field, and when both are triggers each side is tried in turn.
        for (int side = 0; side < 2; ++side) {
            Collider2D* field = side == 0 ? pair.rawA : pair.rawB;
            Collider2D* other = side == 0 ? pair.rawB : pair.rawA;
            if (!field->IsTrigger()) continue;
            const PointEffector2D* effector = field->Owner().GetComponent<PointEffector2D>();
            if (!effector || !effector->IsActiveAndEnabled()) continue;
            Body2D* target = other->AttachedBody();
            if (!target || target->Type() != BodyType::Dynamic) continue;
            const int layer = other->Owner().Layer();
            if (!PhysicsLayers::IsValid(layer) || (effector->ColliderMask & (1u << layer)) == 0) continue;
            const std::pair<const PointEffector2D*, const Body2D*> id{effector, target};
            if (std::find(applied.begin(), applied.end(), id) != applied.end()) continue;
            applied.push_back(id);
            effector->ApplyTo(*target);
        }
    }
}

// The order matters: queued colliders exist before the sync, forces are added before the solve
// that uses them, and poses are read back before handlers run, so these see the new Transforms.
void PhysicsWorld::Step(float dt, int velocityIterations, int positionIterations) {
    // Raised first so that contacts beginning in this step carry its number, which CollectStays
    // compares.
    ++stepIndex;
    ProcessReattach();
    for (Body2D* b : bodies) b->SyncBeforeStep(dt);
    // The size is read again on each pass, so the loop stays valid if the list changes during a
    // sync.
    for (std::size_t i = 0; i < colliders.size(); ++i) colliders[i]->SyncBeforeStep(dt);
    ApplyEffectors();
    world.Step(dt, velocityIterations, positionIterations);
    for (Body2D* b : bodies) b->ReadBackAfterStep();
    Deliver();
}

void PhysicsWorld::RenderPoses(float alpha) {
    for (Body2D* b : bodies) b->RenderPose(alpha);
}

void PhysicsWorld::CollectStays(std::vector<Event>& out) {
    for (auto& [key, pair] : pairs) {
        // A pair that began in step 10 gets its enter event then and its first stay in step 11.
        if (pair.touching <= 0 || pair.enteredStep == stepIndex) continue;
        Event e{EventKind::Stay, pair.a, pair.b, pair.sensor, {}, {}};
        if (!pair.sensor && !pair.rawA->fixtures.empty()) {
            // The current manifold of every touching fixture contact of the pair.
            b2Body* body = pair.rawA->fixtures.front()->GetBody();
            bool first = true;
            // The body's list also holds contacts of its other colliders, so each one is matched
            // against both sides of the pair. Box2D may store the fixtures the other way round;
            // normals and velocity are then flipped to the pair's order.
            for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) {
                b2Contact* c = edge->contact;
                if (!c->IsTouching()) continue;
                Collider2D* ca = ColliderOf(c->GetFixtureA());
                Collider2D* cb = ColliderOf(c->GetFixtureB());
                const bool forward = ca == pair.rawA && cb == pair.rawB;
                if (!forward && !(ca == pair.rawB && cb == pair.rawA)) continue;
                Event part{EventKind::Stay, {}, {}, false, {}, {}};
                Capture(c, part);
                for (auto& p : part.points) {
                    if (!forward) p.Normal = -p.Normal;
                    e.points.push_back(p);
                }
                // One velocity stands for the whole pair, taken from the first matching contact;
                // the points of all matching contacts are gathered.
                if (first) e.relativeVelocity = forward ? part.relativeVelocity : -part.relativeVelocity;
                first = false;
            }
        }
        out.push_back(std::move(e));
    }
}

void PhysicsWorld::Deliver() {
    delivering.clear();
    // `pending` receives the emptied storage in exchange and can record new events while this
    // batch is handled.
    delivering.swap(pending);
    CollectStays(delivering);
    // Handlers may change the world (fixtures destroyed, layers changed): their
    // events queue in `pending` for the next step; this batch stays as it is.
    std::vector<Event> batch;
    batch.swap(delivering);
    for (const Event& e : batch) {
        DeliverSide(e, true);
        DeliverSide(e, false);
    }
    // The storage goes back for the next step: a steady stream of contacts allocates nothing.
    batch.clear();
    if (delivering.capacity() < batch.capacity()) delivering.swap(batch);
}

// Calls the hooks for one side of an event. If either collider has been destroyed since the event
// was recorded, perhaps by the other side's handler, this side hears nothing, not even an exit.
void PhysicsWorld::DeliverSide(const Event& e, bool sideA) {
    Collider2D* self = (sideA ? e.a : e.b).Get();
    Collider2D* other = (sideA ? e.b : e.a).Get();
    if (!self || !other) return;
    Collision2D collision;
    if (!e.sensor) {
        collision.Other = Ref<GameObject>(other->Owner());
        collision.OtherCollider = other;
        collision.ThisCollider = self;
        collision.OtherBody = other->AttachedBody();
        collision.RelativeVelocity = sideA ? e.relativeVelocity : -e.relativeVelocity;
        collision.Points = e.points;
        // Stored normals point from a to b; each side gets the push towards itself.
        if (sideA) {
            // For a ball b resting on a floor a, the stored normal is (0, 1): the ball receives it
            // as it is and the floor receives (0, -1).
            for (auto& p : collision.Points) p.Normal = -p.Normal;
        }
    }
    GameObject* targets[2] = {&self->Owner(), nullptr};
    // A collider on a child object also reports to the object that holds its body; when both are
    // the same object it is told once.
    if (Body2D* body = self->AttachedBody(); body && &body->Owner() != &self->Owner()) targets[1] = &body->Owner();
    for (GameObject* target : targets) {
        if (!target || !target->ActiveInHierarchy()) continue;
        // The target's components as they are now, each held by a reference that notices its destruction.
        // They are stacked on one list kept from call to call (a hook may deliver again, nested): this
        // call's run starts at `first` and is taken off when it is done.
        const std::size_t first = receivers.size();
        for (const auto& c : target->Components()) receivers.emplace_back(c.get());
        const std::size_t last = receivers.size();
        // Index access is needed because a nested delivery may reallocate the list. `last` is
        // fixed beforehand, so components added by a hook are not called for this event.
        for (std::size_t i = first; i < last; ++i) {
            Component* c = receivers[i].Get();
            // Checked before each call, since an earlier hook may have destroyed this component or
            // switched its object off.
            if (!c || c->IsDestroying() || !target->ActiveInHierarchy()) continue;
            if (e.sensor) {
                switch (e.kind) {
                    case EventKind::Enter:
                        c->OnTriggerEnter(*other);
                        break;
                    case EventKind::Stay:
                        c->OnTriggerStay(*other);
                        break;
                    case EventKind::Exit:
                        c->OnTriggerExit(*other);
                        break;
                }
            } else {
                switch (e.kind) {
                    case EventKind::Enter:
                        c->OnCollisionEnter(collision);
                        break;
                    case EventKind::Stay:
                        c->OnCollisionStay(collision);
                        break;
                    case EventKind::Exit:
                        c->OnCollisionExit(collision);
                        break;
                }
            }
        }
        receivers.erase(receivers.begin() + static_cast<std::ptrdiff_t>(first), receivers.end());
    }
}

}  // namespace Quorvel::Engine
