/*
 * Checks the visible side of hyper mode: the charge notice, the back blast, the counter that rides
 * on the ball, the empty-gauge warning and the look read from JSON. The scene registers the
 * templates and sets a strong slow motion, so a piece that ran on game time would fall far behind
 * the expected frame counts. The notice and the blast come from pools and have to go back there
 * when they end.
 */
#include <gtest/gtest.h>

#include "GameTestRuntime.h"
#include "controls/ControlledBall.h"
#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "framework/EffectPool.h"
#include "framework/TimeScaleManager.h"
#include "hyper/ChargeNoticer.h"
#include "hyper/HyperBackBlastParticle.h"
#include "hyper/HyperHUD.h"
#include "hyper/HyperLook.h"
#include "hyper/HyperPresentation.h"
#include "hyper/HyperTemplates.h"
#include "hyper/NoHyperWarningElement.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Canvas.h"

namespace Quorvel {
namespace {

using Engine::Vec3;

struct PresentationScene {
    GameTestRuntime runtime;
    PresentationScene() {
        RegisterHyperTemplates(runtime.Templates());
        // At 0.05, a quarter of a second of real time is only 0.0125 s of game time; a notice
        // running on game time would be at 0.025 progress where the test wants 0.5.
        TimeScaleManager::SetHyperSlow(0.05f);  // the pieces below keep real-time pace in slow motion
    }
};

TEST(HyperChargeNoticer, RisesHalfAUnitInHalfASecondOfRealTimeThenReturnsToItsPool) {
    PresentationScene s;
    ChargeNoticer* notice = ShowChargeNotice({4.0f, 2.0f, 0.0f});
    ASSERT_NE(notice, nullptr);
    // In both positions tested the shift is minus a quarter of the notice's x: 4 gives -1, and -2
    // gives 0.5.
    EXPECT_FLOAT_EQ(notice->Offset->GetTransform().LocalPosition().x, -1.0f) << "leans towards the centre";
    s.runtime.RunFrames(15);  // 0.25 s
    EXPECT_NEAR(notice->Progress(), 0.5f, 1e-4f);
    // Half of the half-unit rise is done: 2 + 0.25.
    EXPECT_NEAR(notice->GetTransform().Position().y, 2.25f, 1e-4f);
    // 0.0625 is 0.5 to the fourth power: at half time the text has hardly faded.
    EXPECT_NEAR(notice->Text->Tint.a, 1.0f - 0.0625f, 1e-4f);
    s.runtime.RunFrames(15);
    EXPECT_FALSE(notice->Owner().ActiveSelf());
    EXPECT_EQ(EffectPool<ChargeNoticer>::IdleCount(), 1);
    // The same pointer comes back, so its place and shift must be set anew on each showing, as the
    // next check confirms.
    EXPECT_EQ(ShowChargeNotice({-2.0f, 0.0f, 0.0f}), notice) << "the idle notice is reused";
    EXPECT_FLOAT_EQ(notice->Offset->GetTransform().LocalPosition().x, 0.5f);
}

TEST(HyperHyperBackBlastParticle, PlaysTurnedToTheShotAndReturnsWhenDone) {
    PresentationScene s;
    HyperBackBlastParticle* burst = ShowHyperBackBlast({1.0f, 1.0f, 0.0f}, 90.0f);
    ASSERT_NE(burst, nullptr);
    EXPECT_NEAR(burst->GetTransform().RotationZ(), 90.0f, 1e-3f);
    EXPECT_TRUE(burst->Particle->IsPlaying());
    s.runtime.RunFrames(2);
    EXPECT_TRUE(burst->Owner().ActiveSelf());
    // Waits for the end without fixing how long the burst lasts; 600 frames are ten seconds.
    EXPECT_TRUE(s.runtime.RunUntil([&] { return !burst->Owner().ActiveSelf(); }, 600));
    EXPECT_EQ(EffectPool<HyperBackBlastParticle>::IdleCount(), 1);
}

TEST(HyperHyperHUD, RidesOnTheBallWhileAimingAndLeansToTheCentre) {
    PresentationScene s;
    Engine::GameObject& ball = s.runtime.GetScene().CreateObject("Ball");
    ball.GetTransform().SetPosition({4.0f, -3.0f, 0.0f});
    // Names the object the HUD has to follow; it must be set before the HUD is shown.
    ControlledBall::Override(Engine::Ref<Engine::GameObject>(&ball));
    HyperHUD& hud = *BuildHyperHUD(s.runtime.GetScene(), nullptr).GetComponent<HyperHUD>();
    EXPECT_FALSE(hud.Offset->ActiveSelf());

    Events().QV.ShowHyperHUD.Invoke(2);
    EXPECT_TRUE(hud.Offset->ActiveSelf());
    EXPECT_EQ(hud.Counter->Value(), "2");
    // The ball moves after the HUD has appeared, so the match one frame later proves following and
    // not just placing at the start.
    ball.GetTransform().SetPosition({-6.5f, 1.0f, 0.0f});
    s.runtime.RunFrame();
    EXPECT_EQ(hud.GetTransform().Position(), (Vec3{-6.5f, 1.0f, 0.0f}));
    EXPECT_NEAR(hud.Offset->GetTransform().LocalPosition().x, 1.0f - 0.2f, 1e-5f);

    Events().QV.HideHyperHUD.Invoke();
    EXPECT_FALSE(hud.Offset->ActiveSelf());
    EXPECT_FALSE(hud.IsFollowing());
    // Once hidden, the HUD must stay at the last followed position although the ball moves on.
    ball.GetTransform().SetPosition({0.0f, 5.0f, 0.0f});
    s.runtime.RunFrame();
    EXPECT_EQ(hud.GetTransform().Position(), (Vec3{-6.5f, 1.0f, 0.0f}));
}

TEST(HyperNoHyperWarningElement, BlinksInRealTimeAndRestartsWhenAskedAgain) {
    PresentationScene s;
    Engine::Canvas& canvas = Engine::Canvas::Create(s.runtime.GetScene(), "Canvas");
    auto& warning =
        *BuildHyperWarning(s.runtime.GetScene(), &canvas.Owner().GetTransform()).GetComponent<NoHyperWarningElement>();
    EXPECT_FLOAT_EQ(warning.Alpha(), 0.0f);
    warning.Blink();
    // Each step is held 0.1 s (6 frames) of real time, whatever the time scale.
    const float expected[] = {1, 0, 1, 0, 1, 0};
    // Alpha is read before the frames run, so the first 1 must be there right after Blink. Six
    // steps of six frames make 36 frames, after which the blinking is over.
    for (float alpha : expected) {
        EXPECT_FLOAT_EQ(warning.Alpha(), alpha);
        s.runtime.RunFrames(6);
    }
    EXPECT_FALSE(warning.IsBlinking());

    warning.Blink();
    // Six frames lead into the second, dark step; from there a restart is visible at once, because
    // alpha jumps back to 1.
    s.runtime.RunFrames(6);
    EXPECT_FLOAT_EQ(warning.Alpha(), 0.0f);
    warning.Blink();
    EXPECT_FLOAT_EQ(warning.Alpha(), 1.0f) << "a new blink starts over";
}

TEST(HyperHyperLook, BadFieldsAreNamedAndKeepTheirDefaults) {
    const HyperLook defaults;
    {
        Engine::LogCapture log;
        // Fields are judged one by one: the good pip count and arrow colour are taken although the
        // text for PipSize and the number for HUDColor are refused.
        const HyperLook look = HyperLook::LoadFromText(R"({"GaugePips": 3, "ArrowColor": "#FF0000", "PipSize": "big",
                                                          "HUDColor": 12})",
                                                       "hyper.json");
        EXPECT_EQ(look.GaugePips, 3);
        EXPECT_EQ(look.ArrowColor, (Engine::Color{1, 0, 0, 1}));
        EXPECT_EQ(look.PipSize, defaults.PipSize);
        EXPECT_EQ(look.HUDColor, defaults.HUDColor);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "PipSize"));
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "hyper.json: field \"HUDColor\" must be a colour"));
    }
    {
        Engine::LogCapture log;
        // The text breaks off after the colon, so it is no JSON at all and everything stays at its
        // default.
        const HyperLook look = HyperLook::LoadFromText("{ \"GaugePips\": ", "hyper.json");
        EXPECT_EQ(look.GaugePips, defaults.GaugePips);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "hyper.json: malformed JSON"));
    }
    const HyperLook shipped = HyperLook::Get();
    EXPECT_GE(shipped.GaugePips, 5) << "the gauge must hold the largest point count the abilities give";
}

}  // namespace
}  // namespace Quorvel
