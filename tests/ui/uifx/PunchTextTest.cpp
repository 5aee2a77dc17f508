/*
 * Tests the texts and particles that pop up and are used again: the clear text, the countdown
 * number and the clear particle. Clear texts return to a queue when they finish, and particles
 * stay in a list from which an idle one is picked. The countdown object stays on between numbers.
 * The tests follow scale, alpha and active state over counted frames, and check that finished
 * objects can be handed out again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GameTestRuntime.h"
#include "events/AudioEvent.h"
#include "events/GameEvents.h"
#include "fx/ClearParticle.h"
#include "fx/ClearTextEffect.h"
#include "fx/UITweenTemplates.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Text.h"
#include "ui/CountDownNumber.h"

namespace Quorvel {
namespace {

class UIPunchText : public ::testing::Test {
protected:
    // The templates have to be registered before a test creates one of these effects by name.
    void SetUp() override { RegisterUITweenTemplates(rt.Templates()); }
    static float ScaleOf(const Engine::Ref<Engine::Graphic>& g) { return g->Owner().GetTransform().LocalScale().x; }

    GameTestRuntime rt;
};

TEST_F(UIPunchText, ClearTextPopsOnRealTimeAndReturnsToItsQueue) {
    Engine::Time::SetTimeScale(0.0f);  // the punch must not depend on game time
    ClearTextEffect* text = ClearTextEffect::Show();
    ASSERT_NE(text, nullptr);
    // Checked before any frame runs, so Play itself must set the small scale and starting alpha
    // and hide the ghost.
    EXPECT_FLOAT_EQ(ScaleOf(text->Base), text->FromScale);
    EXPECT_FLOAT_EQ(text->Base->Tint.a, text->FromAlpha);
    EXPECT_FALSE(text->Ghost->Owner().ActiveSelf());

    rt.RunFrames(7);  // past the enlarge step (0.1 s) and the ghost delay (0.1 s)
    EXPECT_FLOAT_EQ(ScaleOf(text->Base), 1.0f);
    EXPECT_FLOAT_EQ(text->Base->Tint.a, text->MainAlpha);
    EXPECT_TRUE(text->Ghost->Owner().ActiveSelf());

    // Played again it restarts from the small scale.
    text->Play();
    EXPECT_FLOAT_EQ(ScaleOf(text->Base), text->FromScale);
    EXPECT_FALSE(text->Ghost->Owner().ActiveSelf());

    // 0.1 + 0.4 + 0.5 s, then one frame more.
    rt.RunUntil([&] { return !text->Owner().ActiveSelf(); }, 200);
    EXPECT_FALSE(text->Owner().ActiveSelf());
    EXPECT_EQ(ClearTextEffect::Queue::IdleCount(), 1);
    // Seven frames ran before the restart, then 60 for the full second and one to finish: 68
    // frames or about 1.13 s. The tolerance is two and a half frames.
    EXPECT_NEAR(Engine::Time::Realtime(), (7 + 61) / 60.0, 2.5 / 60.0);

    ClearTextEffect* again = ClearTextEffect::Show();
    EXPECT_EQ(again, text) << "the idle instance is reused";
    EXPECT_EQ(ClearTextEffect::Queue::IdleCount(), 0);
}

TEST_F(UIPunchText, CountdownColoursFallTowardRed) {
    EXPECT_EQ(CountDownNumber::Hue(0.0f), (Engine::Color{1, 0, 0, 1}));
    const Engine::Color top0 = CountDownNumber::TopColor(0);
    EXPECT_FLOAT_EQ(top0.r, 1.0f);
    // Green rises from 0 to 1 over the first 60 degrees of the circle, so 6 degrees give 0.1.
    EXPECT_NEAR(top0.g, 0.1f, 1e-5f);  // hue 1/60 of the circle = 6 degrees
    EXPECT_FLOAT_EQ(top0.b, 0.0f);
    EXPECT_EQ(CountDownNumber::BottomColor(0), (Engine::Color{1, 0, 0, 1}));
    // 10/60 of the circle is 60 degrees, where green has just reached its full value beside red.
    EXPECT_NEAR(CountDownNumber::BottomColor(10).g, 1.0f, 1e-5f) << "10/60 of the circle is yellow";

    auto& root = Engine::RectTransform::Create(rt.GetScene(), "Countdown");
    auto& number = Engine::RectTransform::Create(rt.GetScene(), "Number", &root).Owner().AddComponent<Engine::Text>();
    auto& ghost = Engine::RectTransform::Create(rt.GetScene(), "Ghost", &root).Owner().AddComponent<Engine::Text>();
    auto& countdown = root.Owner().AddComponent<CountDownNumber>();
    // The number and its ghost are separate texts under one root, and the countdown reaches them
    // only through these references.
    countdown.Number = Engine::Ref<Engine::Text>(&number);
    countdown.GhostText = Engine::Ref<Engine::Text>(&ghost);
    rt.RunFrame();
    EXPECT_FALSE(number.Owner().ActiveSelf()) << "hidden until the first number";
    countdown.Setup(3);
    EXPECT_EQ(number.GetText(), "3");
    EXPECT_EQ(ghost.GetText(), "3");
    // The ghost carries a gradient whose first colour is the top colour for the number shown.
    EXPECT_EQ(ghost.GetComponent<Engine::UIGradient>()->Color1, CountDownNumber::TopColor(3));
    EXPECT_FLOAT_EQ(number.Owner().GetTransform().LocalScale().x, 0.5f);
    rt.RunFrames(120);
    EXPECT_TRUE(root.Owner().ActiveSelf()) << "the countdown stays on for the next number";
}

TEST_F(UIPunchText, ParticlePlayLeavesThePoolAndChimes) {
    Engine::GameObject* go = Engine::Instantiate(UITweenTemplateNames::ClearParticle);
    ASSERT_NE(go, nullptr);
    auto* particle = go->GetComponent<ClearParticle>();
    ASSERT_NE(particle, nullptr);
    // Looking up an idle particle does not take it off the list: the same one is found again
    // later, and the list still holds one entry at the end.
    EXPECT_EQ(ClearParticle::TakeIdle(), particle);
    std::vector<EClip> chimes;
    // Registered before Play, because the sound event must be heard while Play runs; no frame
    // passes before the check.
    Events().Audio.PlayUI.AddListener(go, [&](EClip c) { chimes.push_back(c); });
    particle->Play();
    EXPECT_EQ(ClearParticle::TakeIdle(), nullptr);
    EXPECT_TRUE(particle->Particle->IsPlaying());
    EXPECT_EQ(chimes, std::vector<EClip>{EClip::SFX_TypoCombo});
    // Switching the object off is enough to make the particle idle again. No separate call to
    // return it is needed.
    go->SetActive(false);
    EXPECT_EQ(ClearParticle::TakeIdle(), particle);
    EXPECT_EQ(ClearParticle::ListPool().size(), 1u);
}

}  // namespace
}  // namespace Quorvel
