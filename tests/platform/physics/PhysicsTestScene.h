#pragma once
// A Runtime with a physics system and small builders for the shapes the
// physics tests throw at each other. Positions are world units.

#include <string>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/PhysicsSystem.h"

namespace Quorvel::Engine::Testing {

/// Records every contact hook as "<hook>:<other object's name>".
struct ContactSpy : Component {
    std::vector<std::string> events;
    std::vector<Collision2D> collisions;
    void OnCollisionEnter(const Collision2D& c) override { Note("CollisionEnter", c); }
    void OnCollisionStay(const Collision2D& c) override { Note("CollisionStay", c); }
    void OnCollisionExit(const Collision2D& c) override { Note("CollisionExit", c); }
    void OnTriggerEnter(Collider2D& o) override { events.push_back("TriggerEnter:" + o.Owner().Name()); }
    void OnTriggerStay(Collider2D& o) override { events.push_back("TriggerStay:" + o.Owner().Name()); }
    void OnTriggerExit(Collider2D& o) override { events.push_back("TriggerExit:" + o.Owner().Name()); }
    int Count(const std::string& e) const {
        int n = 0;
        for (const auto& x : events) n += x == e;
        return n;
    }

private:
    void Note(const char* hook, const Collision2D& c) {
        events.push_back(std::string(hook) + ":" + c.Other->Name());
        collisions.push_back(c);
    }
};

struct PhysicsScene {
    Runtime rt;
    PhysicsSystem& physics;

    explicit PhysicsScene(PhysicsSettings settings = {}) : physics(rt.AddSystem<PhysicsSystem>(std::move(settings))) {}

    GameObject& Object(const std::string& name, Vec2 position, int layer = 0) {
        GameObject& o = rt.GetScene().CreateObject(name);
        o.GetTransform().SetPosition({position, 0.0f});
        o.SetLayer(layer);
        return o;
    }

    /// A dynamic ball without gravity, moving at `velocity`.
    Body2D& Ball(const std::string& name, Vec2 position, Vec2 velocity, float radius = 0.25f, int layer = 0) {
        GameObject& o = Object(name, position, layer);
        o.AddComponent<CircleCollider>(radius);
        auto& body = o.AddComponent<Body2D>();
        body.SetGravityScale(0.0f);
        body.SetVelocity(velocity);
        return body;
    }

    /// A box on no body: it sits still (or follows its transform).
    BoxCollider& Wall(const std::string& name, Vec2 position, Vec2 size, int layer = 0, bool trigger = false) {
        GameObject& o = Object(name, position, layer);
        auto& box = o.AddComponent<BoxCollider>(size);
        box.SetTrigger(trigger);
        return box;
    }

    /// Runs whole frames until at least `steps` more physics steps have run.
    void Steps(int steps) {
        const auto target = physics.StepCount() + static_cast<std::uint64_t>(steps);
        rt.RunUntil([&] { return physics.StepCount() >= target; }, steps * 4 + 4);
    }
};

}  // namespace Quorvel::Engine::Testing
