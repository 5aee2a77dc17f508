/*
 * Builds a small physics world for enemy tests and moves it forward in whole physics steps.
 * EnemyScene sets up the runtime, the physics system, a counting stage fake and the spy; a test
 * then builds a cell, hangs parts on it, sends an attacker at it and advances with Steps or
 * StepUntil. What happened is read back from the spy's texts and from penetrationsTaken. The
 * builders take world positions and return references to components that the scene owns.
 */
#pragma once
// A runtime with the game's physics layers, builders for enemy cells made of
// real parts and colliders, attackers on any layer, and a spy that records
// the enemy events in the order they are raised.

#include <string>
#include <vector>

#include "GameTestRuntime.h"
#include "SeamFakes.h"
#include "content/ContentDirectory.h"
#include "enemies/AttackableObject.h"
#include "enemies/EnemyArmor.h"
#include "enemies/EnemyCell.h"
#include "enemies/EnemyCore.h"
#include "enemies/EnemyCoreState.h"
#include "enemies/EnemyLayer.h"
#include "enemies/EnemySeams.h"
#include "enemies/EnemyWeakpoint.h"
#include "events/AudioEvent.h"
#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "events/ScoreEvent.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/PhysicsSystem.h"
#include "types/ELayer.h"
#include "types/EnumNames.h"

namespace Quorvel::Testing {

/// Records enemy events as text ("OnHitPart", "OnEnemyDeath:0", "Play:SFX_HitWeakpoint").
struct EnemyEventSpy : Engine::Component {
    std::vector<std::string> events;

    // Every handler names the spy as its owner, so the hub drops them all when the spy is
    // destroyed. Handlers run in the order they were added, so the spy logs an event before
    // listeners added later can raise further events from it.
    void Awake() override {
        Events().QV.OnHitCore.AddListener(this, [this] { events.push_back("OnHitCore"); });
        Events().QV.OnHitPart.AddListener(this, [this] { events.push_back("OnHitPart"); });
        Events().QV.OnHitWeakPoint.AddListener(this, [this] { events.push_back("OnHitWeakPoint"); });
        Events().QV.DecreaseHeartItemRestCount.AddListener(this,
                                                           [this] { events.push_back("DecreaseHeartItemRestCount"); });
        // Only the alive count goes into the text; the reference to the object is left out.
        Events().QV.OnEnemyDeath.AddListener(this, [this](int alive, Engine::Ref<Engine::GameObject>) {
            events.push_back("OnEnemyDeath:" + std::to_string(alive));
        });
        Events().Score.AddScoreOnWeakpointHit.AddListener(this, [this] { events.push_back("AddScoreOnWeakpointHit"); });
        Events().Audio.Play.AddListener(
            this, [this](EClip clip) { events.push_back("Play:" + std::string(EnumName(clip))); });
    }
    // Matches whole texts, so "OnEnemyDeath" does not count an entry such as "OnEnemyDeath:0".
    // Each comparison adds 1 or 0.
    int Count(const std::string& e) const {
        int n = 0;
        for (const auto& x : events) n += x == e;
        return n;
    }
};

/// Counts Disable calls instead of deactivating, so a test can see them.
struct CountingAttacker : AttackableObject {
    int disabled = 0;
    // The object stays active afterwards, so one attacker can be counted more than once.
    void Disable() override { ++disabled; }
};

struct EnemyScene {
    GameTestRuntime rt;
    // Declared after rt because members are built in declaration order and this refers to a system
    // that rt creates.
    Engine::PhysicsSystem& physics;
    EnemyEventSpy* spy = nullptr;
    // The stage fake writes here through a reference, so the count belongs to this very scene
    // object.
    int penetrationsTaken = 0;

    EnemyScene()
        : physics(rt.AddSystem<Engine::PhysicsSystem>(
              Engine::PhysicsSettings::LoadFile(ContentDirectory::PathOf("physics.json")))) {
        struct Penetrations final : IEnemyStage {
            explicit Penetrations(int& taken) : taken(taken) {}
            void SubtractPenetration(Engine::GameObject&) override { ++taken; }
            int& taken;
        };
        InstallFake<IEnemyStage, Penetrations>(penetrationsTaken);
        spy = &rt.GetScene().CreateObject("spy").AddComponent<EnemyEventSpy>();
        // The builder does nothing: code that asks for the marker by name finds a template, and
        // the marker stays a bare object.
        rt.Templates().Register("Enemy.WeakPointMarker", [](Engine::GameObject&) {});
    }

    // The position is set after the parent is attached and is in world space, so a child's local
    // offset follows from where its parent stands. The layer is set before the other builders add
    // a collider or body.
    Engine::GameObject& Object(const std::string& name, Engine::Vec2 position, Engine::Transform* parent = nullptr,
                               ELayer layer = ELayer::Enemy) {
        Engine::GameObject& o = rt.GetScene().CreateObject(name, parent);
        o.GetTransform().SetPosition({position, 0.0f});
        o.SetLayer(static_cast<int>(layer));
        return o;
    }

    EnemyCell& Cell(Engine::Vec2 position) { return Object("cell", position).AddComponent<EnemyCell>(); }

    template <class Part>
    Part& AddPart(EnemyCell& cell, const std::string& name, Engine::Vec2 offset, float radius) {
        // The offset is added along the world axes: a cell at (1, 2) with offset (0, -1) puts the
        // part at (1, 1).
        Engine::GameObject& o = Object(name, cell.GetTransform().Position().XY() + offset, &cell.GetTransform());
        o.AddComponent<Engine::CircleCollider>(radius);
        Part& part = o.AddComponent<Part>();
        cell.AddPart(part);
        return part;
    }

    /// An armor plate (a box) with one weakpoint spot on its lower edge, sticking out below it.
    EnemyArmor& AddPlateWithSpot(EnemyCell& cell, Engine::Vec2 offset, EnemyWeakpoint** spotOut) {
        Engine::GameObject& plate = Object("armor", cell.GetTransform().Position().XY() + offset, &cell.GetTransform());
        plate.AddComponent<Engine::BoxCollider>(Engine::Vec2{2.0f, 0.4f});
        auto& armor = plate.AddComponent<EnemyArmor>();
        // The spot's circle reaches from 0.05 to 0.55 below the plate's centre (0.3 plus or minus
        // 0.25).
        Engine::GameObject& spotObject =
            Object("spot", plate.GetTransform().Position().XY() + Engine::Vec2{0.0f, -0.3f}, &plate.GetTransform());
        spotObject.AddComponent<Engine::CircleCollider>(0.25f);
        auto& spot = spotObject.AddComponent<EnemyWeakpoint>();
        Engine::GameObject& here =
            Object("here", spotObject.GetTransform().Position().XY(), &spotObject.GetTransform());
        spot.WeakpointHere = Engine::Ref<Engine::GameObject>(here);
        // The link is made before the cell receives the plate, so the cell is handed an armor that
        // already knows its spot. The spot itself is not added to the cell as a part.
        armor.LinkedWeakpoint.emplace_back(&spot);
        cell.AddPart(armor);
        // Callers that do not need the spot may pass null.
        if (spotOut) *spotOut = &spot;
        return armor;
    }

    /// A gravity-free ball (or trigger probe) on `layer` moving at `velocity`.
    Engine::Body2D& Attacker(ELayer layer, Engine::Vec2 position, Engine::Vec2 velocity, bool trigger = false) {
        Engine::GameObject& o = Object("attacker", position, nullptr, layer);
        auto& circle = o.AddComponent<Engine::CircleCollider>(0.25f);
        circle.SetTrigger(trigger);
        auto& body = o.AddComponent<Engine::Body2D>();
        body.SetGravityScale(0.0f);
        // A bullet body is swept along its path: with steps of 0.02 s, a ball at 30 units per
        // second moves 0.6 a step and could otherwise jump over a thin plate.
        body.SetBullet(true);
        body.SetVelocity(velocity);
        return body;
    }

    // Frames and physics steps do not match one to one, so the step counter decides when to stop.
    // The frame budget leaves room for frames without a step: 3 steps may use up to 16 frames.
    void Steps(int steps) {
        const auto target = physics.StepCount() + static_cast<std::uint64_t>(steps);
        rt.RunUntil([&] { return physics.StepCount() >= target; }, steps * 4 + 4);
    }
    // The limit counts frames, not physics steps; the result tells whether the condition came true
    // in time.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 240) { return rt.RunUntil(done, maxFrames); }
};

}  // namespace Quorvel::Testing
