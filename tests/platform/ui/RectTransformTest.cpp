/*
 * Checks how anchors, pivot, offsets and scale turn into rects, and how a canvas maps its
 * reference size onto real screens. A rect is worked out from its parent's current rect, so
 * resizing the parent moves or resizes its children with no further call. Canvas y points up from
 * the bottom-left while screen y points down from the top-left, and the last test pins that flip
 * in both directions.
 */
#include <gtest/gtest.h>

#include "platform/ui/UITestScene.h"

using namespace Quorvel::Engine;
using namespace Quorvel::Engine::Testing;

namespace {
// The tolerance of 0.001 units absorbs rounding in the anchor arithmetic; the label names the
// failing case in each message.
void ExpectRect(const UIRect& r, float x, float y, float w, float h, const std::string& what) {
    EXPECT_NEAR(r.x, x, 1e-3f) << what;
    EXPECT_NEAR(r.y, y, 1e-3f) << what;
    EXPECT_NEAR(r.width, w, 1e-3f) << what;
    EXPECT_NEAR(r.height, h, 1e-3f) << what;
}
}  // namespace

TEST(PlatformUIRectTransform, AnchorsPivotAndOffsetsPlaceTheRect) {
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        UIRect expected;  // in the parent's space, whose rect is 0..400 x 0..200
    };
    const Case cases[] = {
        {"centred fixed", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {150, 75, 100, 50}},
        {"top-left corner, pivot top-left", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {10, 130, 100, 50}},
        {"bottom-right, pivot centre, offset", {1, 0}, {1, 0}, {0.5f, 0.5f}, {-60, 40}, {40, 20}, {320, 30, 40, 20}},
        {"full stretch with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20, 380, 160}},
        {"horizontal stretch, top band", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 60}, {0, 130, 400, 60}},
        {"stretched with an off-centre pivot", {0.25f, 0}, {0.75f, 1}, {0, 0}, {5, 5}, {0, -10}, {105, 5, 200, 190}},
    };
    UITestScene s;
    RectTransform& parent = s.Element("parent", {200, 100}, {400, 200});
    parent.Pivot = {0, 0};
    parent.AnchoredPosition = {0, 0};
    for (const Case& c : cases) {
        RectTransform& rt = RectTransform::Create(s.runtime.GetScene(), c.name, &parent);
        rt.AnchorMin = c.anchorMin;
        rt.AnchorMax = c.anchorMax;
        rt.Pivot = c.pivot;
        rt.AnchoredPosition = c.position;
        rt.SizeDelta = c.sizeDelta;
        // The parent's pivot sits at the canvas origin, so canvas units equal the parent's space.
        ExpectRect(rt.CanvasRect(), c.expected.x, c.expected.y, c.expected.width, c.expected.height, c.name);
    }
}

TEST(PlatformUIRectTransform, SizeWithCurrentAnchorsAndTransformScale) {
    UITestScene s;
    RectTransform& parent = s.Element("parent", {200, 100}, {400, 200});
    RectTransform& child = RectTransform::Create(s.runtime.GetScene(), "child", &parent);
    child.SetStretch(10, 10, 10, 10);
    // With stretched anchors the size is stored as a difference from the parent: 100 - 400 gives
    // -300, so a parent widened to 600 makes the child 300 wide.
    child.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    child.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 30);
    EXPECT_NEAR(child.Size().x, 100, 1e-3f);
    EXPECT_NEAR(child.Size().y, 30, 1e-3f);
    parent.SizeDelta = {600, 200};
    EXPECT_NEAR(child.Size().x, 300, 1e-3f) << "a stretched child keeps its offset from the parent's size";

    // Scale applies about the pivot: a centred 100 x 30 child scaled 2x stays centred at the parent's centre.
    child.GetTransform().SetLocalScale({2, 2, 1});
    const auto corners = child.WorldCorners();
    // The child is 300 wide by now; doubled about its centre at x = 200 it reaches 300 to each
    // side, so the left corner is at -100.
    EXPECT_NEAR(corners[0].x, 200 - 300 / 2.0f * 2, 1e-3f);
    // Corners 0 and 2 are diagonal opposites, so their average is the centre.
    EXPECT_NEAR((corners[0].x + corners[2].x) / 2, 200, 1e-3f);
    EXPECT_NEAR((corners[0].y + corners[2].y) / 2, 100, 1e-3f);
}

TEST(PlatformUICanvas, ScalesTheReferenceToScreensOfSeveralAspects) {
    struct Case {
        int width, height;
        float match;
        float scale;
    };
    const Case cases[] = {
        {1440, 2960, 0.0f, 1.0f},
        {720, 1480, 0.0f, 0.5f},
        {720, 1480, 1.0f, 0.5f},
        {1080, 1920, 0.0f, 0.75f},  // wider than the reference: width decides
        {1080, 1920, 1.0f, 1920.0f / 2960.0f},
        {1440, 1480, 0.5f, 0.70710678f},  // log blend of 1 (width) and 0.5 (height)
        {2000, 1000, 1.0f, 1000.0f / 2960.0f},
    };
    UITestScene s;
    for (const Case& c : cases) {
        s.canvas.MatchWidthOrHeight = c.match;
        s.canvas.UpdateScreen(c.width, c.height);
        EXPECT_NEAR(s.canvas.ScaleFactor(), c.scale, 1e-4f) << c.width << "x" << c.height << " match " << c.match;
        const Vec2 size = s.canvas.Rect().Size();
        // Canvas size times scale must give back the screen size, so the canvas covers the screen
        // exactly for any match value.
        EXPECT_NEAR(size.x * c.scale, c.width, 0.01f);
        EXPECT_NEAR(size.y * c.scale, c.height, 0.01f);
    }
    // Both ratios are 0.5 on this screen, so the match value left over from the last case does not
    // affect the scale.
    s.canvas.UpdateScreen(720, 1480);
    EXPECT_EQ(s.canvas.CanvasToScreen({0, 0}), (Vec2{0, 1480})) << "canvas origin is the screen's bottom-left";
    EXPECT_EQ(s.canvas.ScreenToCanvas({360, 0}), (Vec2{720, 2960}));
}
