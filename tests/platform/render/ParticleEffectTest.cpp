/*
 * Exercises particle emission by advancing effects through known amounts of time and comparing the
 * particle count with the count that time should produce. The first test steps a parent and a
 * child by hand with Simulate, while Play and Stop on the parent reach the child through the
 * transform hierarchy. The second fills a small pool, then lets whole runtime frames advance the
 * effect on scaled and unscaled time.
 */
#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "platform/render/NullRenderDevice.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/RenderSystem.h"

using namespace Quorvel::Engine;

TEST(RenderParticleEffect, BurstsRunOutAndChildrenFollowTheParent) {
    Runtime rt;
    rt.AddSystem<RenderSystem>(std::make_unique<NullRenderDevice>());
    GameObject& root = rt.GetScene().CreateObject("fx");
    GameObject& child = rt.GetScene().CreateObject("child", &root.GetTransform());
    ParticleEffect* parent = nullptr;
    ParticleEffect* sub = nullptr;
    {
        Scene::ConstructionScope scope(rt.GetScene());
        parent = &root.AddComponent<ParticleEffect>();
        parent->PlayOnAwake = false;
        parent->Looping = false;
        parent->Duration = 0.5f;
        parent->EmissionRate = 0.0f;
        parent->Bursts = {{0.0f, 12}, {0.25f, 8}};
        parent->StartLifetime = {1.0f, 1.0f};
        sub = &child.AddComponent<ParticleEffect>();
        sub->PlayOnAwake = false;
        sub->EmissionRate = 60.0f;
    }
    EXPECT_FALSE(parent->IsPlaying());
    parent->Play();
    EXPECT_TRUE(sub->IsEmitting()) << "Play reaches child effects";

    // At 0.1 the burst at 0 has fired, giving 12, and at 0.3 the one at 0.25 adds 8. At 0.6 the
    // duration of 0.5 is over but no particle has reached its lifetime of 1. At 1.6 the second
    // burst, which expires at 1.25, is gone too.
    parent->Simulate(0.1f);
    EXPECT_EQ(parent->ParticleCount(), 12);
    parent->Simulate(0.2f);
    EXPECT_EQ(parent->ParticleCount(), 20);
    parent->Simulate(0.3f);
    EXPECT_FALSE(parent->IsEmitting()) << "a non-looping effect stops after its duration";
    EXPECT_TRUE(parent->IsPlaying()) << "while its particles live";
    parent->Simulate(1.0f);
    EXPECT_FALSE(parent->IsPlaying());

    sub->Simulate(0.5f);
    EXPECT_EQ(sub->ParticleCount(), 30);
    parent->Stop();
    EXPECT_FALSE(sub->IsEmitting());
    EXPECT_EQ(sub->ParticleCount(), 30) << "stopping lets living particles run out";
    parent->Stop(true, true);
    EXPECT_EQ(sub->ParticleCount(), 0);
}

TEST(RenderParticleEffect, PoolNeverExceedsMaxParticlesAndTimeScaleApplies) {
    Runtime rt;
    GameObject& go = rt.GetScene().CreateObject("fx");
    auto& fx = go.AddComponent<ParticleEffect>();  // plays on enable
    fx.MaxParticles = 16;
    fx.EmissionRate = 1000.0f;
    fx.StartLifetime = {10.0f, 10.0f};
    // A rate of 1000 over one second asks for far more than 16, and a lifetime of 10 frees no slot
    // meanwhile.
    fx.Simulate(1.0f);
    EXPECT_EQ(fx.ParticleCount(), 16);

    fx.Clear();
    Time::SetTimeScale(0.0f);
    rt.RunFrames(3);
    EXPECT_EQ(fx.ParticleCount(), 0) << "scaled time stopped";
    fx.UnscaledTime = true;
    rt.RunFrames(3);
    EXPECT_GT(fx.ParticleCount(), 0);
}
