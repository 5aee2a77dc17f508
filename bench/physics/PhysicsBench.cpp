// One fixed step of a playfield-sized world: 150 static polygons, 60 moving
// colliders and one bullet ball inside a closed box. "Ours" is the physics
// system's whole step (sync, Box2D step, read-back, contact delivery) with the
// moving colliders driven by their transforms, as enemies and shields are;
// "Raw" is b2World::Step of the same world with kinematic bodies driven by
// velocity. The Compare case runs both side by side and reports the ratio.
// Both worlds use the same friction (the engine's default material) and the
// same ball (mass 2, friction 0.1, bounciness 0.9), and the ball gets the
// same kick every KickEvery steps, so it never sleeps and contacts are part
// of what is measured.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/PolygonCollider.h"

using namespace Quorvel::Engine;

namespace {

constexpr float Dt = 0.02f;
// Includes the four walls, which leaves 146 hexagons.
constexpr int StaticCount = 150;
constexpr int MovingCount = 60;
// At 0.02 s a step, one kick per simulated second.
constexpr int KickEvery = 50;
constexpr float DefaultFriction = 0.4f;  // PhysicsMaterial's default

/// The ball's velocity after the kick of step `step` (zero: no kick this step).
Vec2 Kick(int step) {
    // A zero vector can stand for "no kick" because a real kick always has length 45. Step 50
    // gives an angle of about 2.4 radians and a velocity of about (-33.2, 30.4).
    if (step % KickEvery != 0) return {};
    const float a = static_cast<float>(step / KickEvery) * 2.39996f;  // golden angle: every direction in turn
    return {std::cos(a) * 45.0f, std::sin(a) * 45.0f};
}

// Fills rows of 15, spaced 0.85 across and 2.4 up. The last hexagon, i = 145, is column 10 of row
// 9, at (2.5, 9.6).
Vec2 StaticPosition(int i) {
    return {-6.0f + static_cast<float>(i % 15) * 0.85f, -12.0f + static_cast<float>(i / 15) * 2.4f};
}
// Six rows of ten: x runs from -5 to 4.9 and y from -11 to 9.
Vec2 MoverCentre(int i) {
    return {-5.0f + static_cast<float>(i % 10) * 1.1f, -11.0f + static_cast<float>(i / 10) * 4.0f};
}
// A circle of radius 0.4 travelled at 2 radians per simulated second, about 157 steps a turn.
// Adding i to the angle gives each mover its own phase.
Vec2 MoverOffset(int i, int step) {
    const float a = static_cast<float>(step) * Dt * 2.0f + static_cast<float>(i);
    return {std::cos(a) * 0.4f, std::sin(a) * 0.4f};
}
const std::vector<Vec2> Hexagon = {{0.3f, 0},  {0.15f, 0.26f},   {-0.15f, 0.26f},
                                   {-0.3f, 0}, {-0.15f, -0.26f}, {0.15f, -0.26f}};

// Runs the engine's physics system without running frames: Step calls OnPhysicsStep directly, so
// no other frame work is timed. The member order matters, since physics is initialised from rt.
// The ball and mover pointers refer to components of the scene inside rt.
struct OurWorld {
    Runtime rt;
    PhysicsSystem& physics = rt.AddSystem<PhysicsSystem>();
    std::vector<Transform*> movers;
    Body2D* ball = nullptr;
    int step = 0;

    OurWorld() {
        physics.SetGravity({0, -9.81f});
        Scene& scene = rt.GetScene();
        for (Vec2 wall : {Vec2{0, -15}, Vec2{0, 15}}) {
            scene.CreateObject("wall").AddComponent<BoxCollider>(Vec2{16, 1}).SetOffset(wall);
        }
        for (Vec2 wall : {Vec2{-8, 0}, Vec2{8, 0}}) {
            scene.CreateObject("wall").AddComponent<BoxCollider>(Vec2{1, 30}).SetOffset(wall);
        }
        // The four walls above already count towards StaticCount.
        for (int i = 0; i < StaticCount - 4; ++i) {
            GameObject& o = scene.CreateObject("static");
            o.GetTransform().SetPosition({StaticPosition(i), 0});
            o.AddComponent<PolygonCollider>(Hexagon);
        }
        // Movers get a collider but no Body2D; Step places them through their transforms alone.
        for (int i = 0; i < MovingCount; ++i) {
            GameObject& o = scene.CreateObject("mover");
            o.GetTransform().SetPosition({MoverCentre(i), 0});
            o.AddComponent<BoxCollider>(Vec2{0.4f, 0.4f});
            movers.push_back(&o.GetTransform());
        }
        GameObject& ball = scene.CreateObject("ball");
        ball.GetTransform().SetPosition({0.1f, 10.0f, 0});
        ball.AddComponent<CircleCollider>(0.25f).SetMaterial({0.1f, 0.9f});
        auto& body = ball.AddComponent<Body2D>();
        body.SetMass(2.0f);
        body.SetBullet(true);
        body.SetVelocity({37, -45});
        this->ball = &body;
        // Three steps are run before any timing, keeping first-step work out of the figures.
        // RawWorld does the same, so both worlds enter the measured loop at step 3 and get their
        // kicks on the same iterations.
        for (int i = 0; i < 3; ++i) Step();
    }
    // Transforms and the kick are set before the physics step so that this step already works with
    // them. Their cost is part of the measured time.
    void Step() {
        ++step;
        for (int i = 0; i < MovingCount; ++i) {
            movers[static_cast<std::size_t>(i)]->SetPosition({MoverCentre(i) + MoverOffset(i, step), 0});
        }
        if (const Vec2 k = Kick(step); k.x != 0.0f || k.y != 0.0f) {
            ball->SetVelocity(k);
            ball->WakeUp();
        }
        physics.OnPhysicsStep(rt, Dt);
    }
};

// The same layout built straight on Box2D. The world owns the bodies, so the stored pointers are
// valid only as long as it lives.
struct RawWorld {
    b2World world{b2Vec2(0, -9.81f)};
    std::vector<b2Body*> movers;
    b2Body* ball = nullptr;
    int step = 0;

    RawWorld() {
        // SetAsBox takes half extents, hence the halving: a size of 16 by 1 becomes 8 by 0.5. The
        // density has no effect here, because the lambda makes only static and kinematic bodies,
        // which have no mass.
        auto box = [&](b2BodyType type, Vec2 p, Vec2 size) {
            b2BodyDef def;
            def.type = type;
            def.position.Set(p.x, p.y);
            b2Body* b = world.CreateBody(&def);
            b2PolygonShape shape;
            shape.SetAsBox(size.x * 0.5f, size.y * 0.5f);
            b2FixtureDef fd;
            fd.shape = &shape;
            fd.density = 1.0f;
            fd.friction = DefaultFriction;
            b->CreateFixture(&fd);
            return b;
        };
        box(b2_staticBody, {0, -15}, {16, 1});
        box(b2_staticBody, {0, 15}, {16, 1});
        box(b2_staticBody, {-8, 0}, {1, 30});
        box(b2_staticBody, {8, 0}, {1, 30});
        for (int i = 0; i < StaticCount - 4; ++i) {
            b2BodyDef def;
            def.position.Set(StaticPosition(i).x, StaticPosition(i).y);
            b2Body* b = world.CreateBody(&def);
            b2Vec2 v[6];
            for (int k = 0; k < 6; ++k)
                v[k].Set(Hexagon[static_cast<std::size_t>(k)].x, Hexagon[static_cast<std::size_t>(k)].y);
            b2PolygonShape shape;
            shape.Set(v, 6);
            b2FixtureDef fd;
            fd.shape = &shape;
            fd.density = 1.0f;
            fd.friction = DefaultFriction;
            b->CreateFixture(&fd);
        }
        for (int i = 0; i < MovingCount; ++i) movers.push_back(box(b2_kinematicBody, MoverCentre(i), {0.4f, 0.4f}));
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.bullet = true;
        def.position.Set(0.1f, 10.0f);
        def.linearVelocity.Set(37, -45);
        ball = world.CreateBody(&def);
        b2CircleShape circle;
        circle.m_radius = 0.25f;
        b2FixtureDef fd;
        fd.shape = &circle;
        // Density is mass over area: 2 / (pi * 0.0625) is about 10.19.
        fd.density = 2.0f / (b2_pi * 0.25f * 0.25f);  // mass 2, as the engine's ball
        fd.friction = 0.1f;
        fd.restitution = 0.9f;
        ball->CreateFixture(&fd);
        for (int i = 0; i < 3; ++i) Step();
    }
    // A kinematic body moves by velocity times Dt, so dividing the remaining distance by Dt brings
    // each mover to its target in one step. On the first step a mover is 0.4 from its target and
    // gets a speed of 20; later steps cover about 0.016 at a speed of about 0.8.
    void Step() {
        ++step;
        for (int i = 0; i < MovingCount; ++i) {
            const Vec2 target = MoverCentre(i) + MoverOffset(i, step);
            const b2Vec2 now = movers[static_cast<std::size_t>(i)]->GetPosition();
            movers[static_cast<std::size_t>(i)]->SetLinearVelocity(
                b2Vec2((target.x - now.x) / Dt, (target.y - now.y) / Dt));
        }
        if (const Vec2 k = Kick(step); k.x != 0.0f || k.y != 0.0f) {
            ball->SetLinearVelocity(b2Vec2(k.x, k.y));
            ball->SetAwake(true);
        }
        world.Step(Dt, 8, 3);
    }
};

void BM_OurFixedStep(benchmark::State& state) {
    OurWorld w;
    for (auto _ : state) w.Step();
}
BENCHMARK(BM_OurFixedStep);

void BM_RawBox2DStep(benchmark::State& state) {
    RawWorld w;
    for (auto _ : state) w.Step();
}
BENCHMARK(BM_RawBox2DStep);

// Steps both worlds in turn within each iteration, so slow changes in machine speed touch both
// sums about equally. The benchmark's own time covers both steps together; the counters hold the
// separate figures.
void BM_CompareOursToRaw(benchmark::State& state) {
    OurWorld ours;
    RawWorld raw;
    using Clock = std::chrono::steady_clock;
    double oursNs = 0, rawNs = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        ours.Step();
        auto t1 = Clock::now();
        raw.Step();
        auto t2 = Clock::now();
        oursNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        rawNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
    }
    const double n = static_cast<double>(state.iterations());
    // Nanoseconds summed over n steps become microseconds per step: 50,000,000 ns over 1,000 steps
    // is 50 us.
    state.counters["ours_us"] = oursNs / n / 1000.0;
    state.counters["raw_us"] = rawNs / n / 1000.0;
    // Above 1 means the engine's step costs more than the bare one. The goal is only printed
    // beside it; missing it fails nothing.
    state.counters["ratio"] = rawNs > 0 ? oursNs / rawNs : 0.0;
    state.counters["ratio_goal"] = 1.2;
}
BENCHMARK(BM_CompareOursToRaw);

}  // namespace

BENCHMARK_MAIN();
