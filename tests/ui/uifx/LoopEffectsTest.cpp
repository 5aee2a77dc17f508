/*
 * Tests small looping effects: spinners, a swaying emoji, a moving arrow, a fading glow, a light
 * bar and a resizer for walls and ceilings. Each test builds its objects by hand, runs a counted
 * number of frames and compares the result with the value worked out from the effect's rate. Sixty
 * frames make one second, and tolerances cover the frame or physics step by which an effect may be
 * off.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "GameTestRuntime.h"
#include "platform/core/Runtime.h"
#include "platform/render/SpriteRenderer.h"
#include "ui/AutoSpinner.h"
#include "ui/FlexibleResizer.h"
#include "ui/LineGlowBlinker.h"
#include "ui/LoopMovingArrow.h"
#include "ui/ThinkEmojiRotator.h"
#include "ui/UIBackTileLightBar.h"

namespace Quorvel {
namespace {

class UILoopEffects : public ::testing::Test {
protected:
    Engine::GameObject& Make(const char* name) { return rt.GetScene().CreateObject(name); }
    GameTestRuntime rt;
};

TEST_F(UILoopEffects, SpinnersAndRotatorsTurnAtTheirRates) {
    auto& spinner = Make("Spinner").AddComponent<AutoSpinner>();
    spinner.RotationPerSecond = 0.5f;
    spinner.Clockwise = true;
    auto& emoji = Make("Emoji").AddComponent<ThinkEmojiRotator>();
    rt.RunFrames(60);  // 1 s: 50 physics steps
    // Half a turn per second for one second is 180 degrees, and clockwise counts as negative.
    EXPECT_NEAR(spinner.GetTransform().LocalEulerAngles().z, -180.0f, 1.0f);
    // 50 deg/s for 60 frames: up past +20 (25 frames), then back down for 35.
    EXPECT_NEAR(emoji.Angle(), 25.0f * 50.0f / 60.0f - 35.0f * 50.0f / 60.0f, 0.01f);
    spinner.Stop();
    rt.RunFrames(30);
    // Half a second after Stop the angle must be unchanged.
    EXPECT_NEAR(spinner.GetTransform().LocalEulerAngles().z, -180.0f, 1.0f);
}

TEST_F(UILoopEffects, ArrowWrapsItsPhaseAndGlowFadesAsTheSquare) {
    auto& rect = Engine::RectTransform::Create(rt.GetScene(), "Arrow");
    auto& arrow = rect.Owner().AddComponent<LoopMovingArrow>();
    rt.RunFrames(60);  // half a loop: the curve's peak
    EXPECT_NEAR(rect.AnchoredPosition.x, 20.0f, 0.5f);
    rt.RunFrames(60);
    // Just after a whole loop the phase may be a little above 0 or a little below 1. Taking the
    // smaller distance accepts both.
    EXPECT_LT(std::min(arrow.Phase(), 1.0f - arrow.Phase()), 0.01f) << "a whole loop wraps to the start";
    EXPECT_NEAR(rect.AnchoredPosition.x, 0.0f, 1.0f);

    auto& go = Make("Line");
    auto& sprite = go.AddComponent<Engine::SpriteRenderer>();
    auto& glow = go.AddComponent<LineGlowBlinker>();
    glow.Glow = Engine::Ref<Engine::SpriteRenderer>(&sprite);
    // Switching the object off and on makes the glow go through its enable step, after which it
    // must be dark until Flash is called.
    go.SetActive(false);
    go.SetActive(true);
    EXPECT_FLOAT_EQ(glow.Opacity(), 0.0f);
    glow.Flash();
    EXPECT_FLOAT_EQ(glow.Opacity(), 1.0f);
    rt.RunFrames(12);  // 0.2 s of 0.4: f = 0.5
    // With half of the fade left the opacity is 0.5 squared, 0.25. The tolerance allows for a
    // frame's difference.
    EXPECT_NEAR(glow.Opacity(), 0.25f, 0.03f);
    // Together 25 frames, about 0.42 s, which is just past the 0.4 s fade.
    rt.RunFrames(13);
    EXPECT_FLOAT_EQ(glow.Opacity(), 0.0f);
}

TEST_F(UILoopEffects, FlexibleResizerFitsWallsAndCeilingsToTheHeight) {
    auto& frame = Make("Frame");
    auto& resizer = frame.AddComponent<FlexibleResizer>();
    auto& wall = rt.GetScene().CreateObject("Wall", &frame.GetTransform()).AddComponent<Engine::SpriteRenderer>();
    wall.Shape = Engine::Sprite::Rect({0.4f, 10.0f});
    auto& ceiling = rt.GetScene().CreateObject("Ceiling", &frame.GetTransform());
    resizer.SideWalls.emplace_back(&wall);
    resizer.Ceiling = Engine::Ref<Engine::GameObject>(&ceiling);
    resizer.ResizeHeight(24.0f);
    // Only the height follows the call. The wall keeps its width of 0.4, and the ceiling moves up
    // to the same height.
    EXPECT_EQ(wall.Shape.Size, (Engine::Vec2{0.4f, 24.0f}));
    EXPECT_EQ(ceiling.GetTransform().LocalPosition(), (Engine::Vec3{0, 24.0f, 0}));
}

TEST_F(UILoopEffects, LightBarWaitsSweepsRestsAndStartsOver) {
    auto& rect = Engine::RectTransform::Create(rt.GetScene(), "Bar");
    // Off while the component is added and its fields are set, so that the first enable already
    // sees the positions and times chosen here.
    rect.Owner().SetActive(false);
    auto& bar = rect.Owner().AddComponent<UIBackTileLightBar>();
    bar.StartPosition = {-100, 0};
    bar.EndPosition = {100, 0};
    bar.StartDelay = 0.5f;
    bar.MoveDuration = 1.0f;
    bar.WaitDuration = 1.0f;
    rect.Owner().SetActive(true);
    // 29 frames are 0.48 s, just inside the delay of 0.5 s.
    rt.RunFrames(29);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition.x, -100.0f) << "still waiting";
    rt.RunFrames(31);  // 0.5 s into the sweep: smoothstep is at its middle
    EXPECT_NEAR(rect.AnchoredPosition.x, 0.0f, 8.0f);
    // 95 frames in total are 1.58 s, past the end of the sweep at 1.5 s, so the bar rests at its
    // end.
    rt.RunFrames(35);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition.x, 100.0f);
    // Now at 2.58 s, just after the rest ended at 2.5 s. The bar is back near its start, and the
    // margin of 10 leaves room for a first bit of movement.
    rt.RunFrames(60);
    EXPECT_LT(rect.AnchoredPosition.x, -90.0f) << "after the rest it starts over";
    rect.Owner().SetActive(false);
    rect.Owner().SetActive(true);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition.x, -100.0f) << "enabling replays from the start";
}

}  // namespace
}  // namespace Quorvel
