/*
 * Checks scrolling by drag, inertia, elastic and clamped edges, normalized positions, and the
 * choice between nested scroll views. The tests share one scene whose content offset runs from 0
 * at the top to 2000 at the end, which is the content's 3000 less the viewport's 1000. Pointer
 * events move that offset directly, and frames then carry it on through velocity or spring it
 * back, so tests run enough frames before judging a resting position.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/ScrollView.h"
#include "platform/ui/UITestScene.h"

using namespace Quorvel::Engine;
using namespace Quorvel::Engine::Testing;

namespace {
// A 600 x 1000 vertical viewport over 600 x 3000 content whose top starts at the viewport's top.
struct ScrollScene : UITestScene {
    // These members initialize in declaration order and each uses an earlier one, so moving
    // content or scroll above view would use a reference that is not bound yet.
    RectTransform& view = Element("view", {720, 1480}, {600, 1000});
    ScrollView& scroll = view.Owner().AddComponent<ScrollView>();
    RectTransform& content = RectTransform::Create(runtime.GetScene(), "content", &view);
    ScrollScene() {
        view.Owner().AddComponent<Image>();  // the scroll view's hit area
        content.SetFixed({0.5f, 1}, {0.5f, 1}, {0, 0}, {600, 3000});
        scroll.Content = Ref<RectTransform>(content);
        scroll.Horizontal = false;
        runtime.RunFrame();
    }
    // Distance scrolled from the top: 0 shows the top of the content, 2000 its end, and a negative
    // value means it is pulled below its top edge.
    float Y() const { return content.AnchoredPosition.y; }
};
}  // namespace

TEST(PlatformUIScrollView, InertiaCarriesOnAfterReleaseThenStops) {
    ScrollScene s;
    s.Drag({720, 1200}, {720, 1600}, 4);  // fast flick upwards: 100 units a frame
    const float released = s.Y();
    EXPECT_GT(s.scroll.Velocity().y, 0.0f);
    s.runtime.RunFrames(10);
    EXPECT_GT(s.Y(), released) << "content keeps moving after release";
    int frames = 0;
    // Waits for a velocity of exactly zero, not merely a small one. The frame limit turns motion
    // that never ends into a failed check instead of a hang.
    while (s.scroll.Velocity().y != 0.0f && frames < 2000) {
        s.runtime.RunFrame();
        ++frames;
    }
    EXPECT_LT(frames, 2000) << "inertia decays to a stop";
    const float stopped = s.Y();
    s.runtime.RunFrames(30);
    EXPECT_FLOAT_EQ(s.Y(), stopped);
    EXPECT_LE(s.Y(), 2000.0f + 0.5f) << "never further than the content's end once settled";
}

TEST(PlatformUIScrollView, ElasticEdgesStretchWhileDraggedAndSpringBack) {
    ScrollScene s;
    s.Pointer(PointerPhase::Down, {720, 1600});
    s.Pointer(PointerPhase::Move, {720, 1500});
    // The pointer has now moved 300 units down from the press at 1600, while the content was
    // already at its top.
    s.Pointer(PointerPhase::Move, {720, 1300});  // pulls the content down past its top edge by 300
    EXPECT_LT(s.Y(), 0.0f);
    EXPECT_GT(s.Y(), -300.0f) << "rubber band: the content follows less than the pointer";
    s.Pointer(PointerPhase::Up, {720, 1300});
    s.runtime.RunFrames(120);
    EXPECT_NEAR(s.Y(), 0.0f, 0.5f) << "springs back to the edge";
    EXPECT_EQ(s.scroll.Velocity().y, 0.0f);
}

TEST(PlatformUIScrollView, ClampedContentNeverLeavesItsRange) {
    ScrollScene s;
    s.scroll.Movement = ScrollView::MovementType::Clamped;
    // Drags 400 units down at the top edge, where a clamped view must not move at all.
    s.Drag({720, 1600}, {720, 1200}, 4);
    EXPECT_FLOAT_EQ(s.Y(), 0.0f);
    s.scroll.SetVelocity({0, 50000});
    for (int i = 0; i < 120; ++i) {
        s.runtime.RunFrame();
        // Checked after each frame, so an overshoot that is corrected a frame later still fails.
        ASSERT_LE(s.Y(), 2000.0f + 1e-3f);
    }
    EXPECT_FLOAT_EQ(s.Y(), 2000.0f);
    EXPECT_EQ(s.scroll.Velocity().y, 0.0f) << "hitting the end stops the motion";
}

TEST(PlatformUIScrollView, NormalizedPositionMapsBothEnds) {
    ScrollScene s;
    EXPECT_NEAR(s.scroll.VerticalNormalizedPosition(), 1.0f, 1e-4f) << "top of the content shown";
    s.scroll.SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(s.Y(), 2000.0f, 1e-3f);
    s.scroll.SetVerticalNormalizedPosition(0.25f);
    // The scale runs from 1 at the top to 0 at the end, so the offset is (1 - 0.25) * 2000 = 1500.
    EXPECT_NEAR(s.Y(), 1500.0f, 1e-3f);
    EXPECT_NEAR(s.scroll.VerticalNormalizedPosition(), 0.25f, 1e-4f);
    std::vector<Vec2> changes;
    s.scroll.OnValueChanged.AddListener(nullptr, [&](Vec2 v) { changes.push_back(v); });
    s.scroll.SetNormalizedPosition({0.0f, 0.5f});
    ASSERT_FALSE(changes.empty());
    // Only the last notification is compared, which leaves open how many are sent; the assertion
    // before it keeps back() off an empty list.
    EXPECT_NEAR(changes.back().y, 0.5f, 1e-4f);
}

TEST(PlatformUIScrollView, CrossAxisDragsGoToTheScrollViewAbove) {
    ScrollScene s;  // vertical page
    RectTransform& row = s.Element("row", {0, 0}, {600, 200}, &s.content);
    row.SetFixed({0.5f, 1}, {0.5f, 1}, {0, -100}, {600, 200});
    row.Owner().AddComponent<Image>();
    ScrollView& inner = row.Owner().AddComponent<ScrollView>();
    inner.Vertical = false;
    RectTransform& strip = RectTransform::Create(s.runtime.GetScene(), "strip", &row);
    // Pinned to the row's left edge, the 2000-wide strip scrolls towards negative x, down to 600 -
    // 2000 = -1400.
    strip.SetFixed({0, 0.5f}, {0, 0.5f}, {0, 0}, {2000, 200});
    inner.Content = Ref<RectTransform>(strip);
    s.runtime.RunFrame();

    // The row lies 100 to 300 units below the content's top, so 200 below the view's top edge at
    // 1980 is its middle.
    const Vec2 onRow{720, 1980 - 200};
    s.Drag(onRow, onRow + Vec2{-300, 10}, 3);
    EXPECT_LT(strip.AnchoredPosition.x, -200.0f) << "a sideways drag scrolls the row";
    EXPECT_NEAR(s.Y(), 0.0f, 1.0f);
    // Lets the inertia of the sideways drag die out, so that rowX is a resting position and later
    // drift is not blamed on the second drag.
    s.runtime.RunFrames(120);
    const float rowX = strip.AnchoredPosition.x;
    s.Drag(onRow, onRow + Vec2{10, 300}, 3);
    EXPECT_GT(s.Y(), 200.0f) << "an upward drag on the row scrolls the page";
    EXPECT_NEAR(strip.AnchoredPosition.x, rowX, 1.0f);
}
