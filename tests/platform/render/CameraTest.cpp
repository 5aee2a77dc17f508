#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"

using namespace Quorvel::Engine;

TEST(RenderCamera, WorldAndScreenRoundTripThroughAnyViewport) {
    Runtime rt;
    GameObject& go = rt.GetScene().CreateObject("cam");
    go.GetTransform().SetPosition({2.0f, -3.0f, -10.0f});
    Camera& cam = go.AddComponent<Camera>();
    const Vec2 screen{1080.0f, 1920.0f};
    struct Case {
        RectF viewport;
        float halfHeight;
    };
    for (const Case& c : {Case{{0, 0, 1, 1}, 14.8f}, Case{{0.125f, 0, 0.75f, 1}, 14.8f},
                          Case{{0, 0.2f, 1, 0.6f}, 10.0f}, Case{{0.5f, 0.5f, 0.5f, 0.5f}, 3.0f}}) {
        cam.Viewport = c.viewport;
        cam.OrthographicSize = c.halfHeight;
        const RectF px = cam.PixelRect(screen);
        // The camera's position is the viewport's centre.
        Vec2 centre = cam.WorldToScreen({2.0f, -3.0f, 0.0f}, screen);
        EXPECT_NEAR(centre.x, px.x + px.width / 2, 1e-3f);
        EXPECT_NEAR(centre.y, px.y + px.height / 2, 1e-3f);
        // The top edge of the view is OrthographicSize above the centre, y pointing down on screen.
        EXPECT_NEAR(cam.WorldToScreen({2.0f, -3.0f + c.halfHeight, 0.0f}, screen).y, px.y, 1e-3f);
        for (Vec3 w : {Vec3{0, 0, 0}, Vec3{5.5f, 7.25f, 0}, Vec3{-9, -20, 0}}) {
            Vec3 back = cam.ScreenToWorld(cam.WorldToScreen(w, screen), screen);
            EXPECT_NEAR(back.x, w.x, 1e-3f);
            EXPECT_NEAR(back.y, w.y, 1e-3f);
        }
    }
    // Viewport origin is the bottom-left: the upper-right quarter starts at the top of the screen.
    EXPECT_FLOAT_EQ(cam.PixelRect(screen).y, 0.0f);
    EXPECT_FLOAT_EQ(cam.PixelRect(screen).x, 540.0f);
}

TEST(RenderCamera, AspectFollowsThePixelViewport) {
    Runtime rt;
    Camera& cam = rt.GetScene().CreateObject("cam").AddComponent<Camera>();
    EXPECT_FLOAT_EQ(cam.OrthographicSize, 14.8f);
    const Vec2 canvas{1440.0f, 2960.0f};
    EXPECT_NEAR(cam.HalfWidth(canvas), 14.8f * 1440.0f / 2960.0f, 1e-4f);
    EXPECT_NEAR(cam.PixelsPerUnit(canvas), 100.0f, 1e-3f);  // 2960 px over 29.6 units
    // A pillar-boxed viewport on a 3:4 screen keeps the design's aspect.
    cam.Viewport = {0.125f, 0.0f, 0.75f, 1.0f};
    EXPECT_NEAR(cam.Aspect({1200.0f, 1600.0f}), 0.5625f, 1e-5f);
}
