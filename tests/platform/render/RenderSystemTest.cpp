/*
 * Drives whole frames through a RenderSystem on a NullRenderDevice and inspects the draw calls it
 * recorded, so no pixels are compared. Most checks identify sprites by the red value of their
 * tint, read back in draw order. The tests cover sorting, camera depth, culling, masks, glow,
 * dissolve and overlays. The last one builds its own runtime, because it needs a device that
 * declines drawing.
 */
#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/NullRenderDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"

using namespace Quorvel::Engine;

namespace {

struct RenderFixture : ::testing::Test {
    Runtime rt;
    // Member order matters: the system is added to rt, and device is then taken from render. The
    // cast below holds because this line creates the device as a NullRenderDevice.
    RenderSystem& render = rt.AddSystem<RenderSystem>(std::make_unique<NullRenderDevice>(720, 1480));
    NullRenderDevice& device = static_cast<NullRenderDevice&>(render.Device());

    Camera& AddCamera() {
        GameObject& go = rt.GetScene().CreateObject("cam");
        return go.AddComponent<Camera>();
    }
    // Give sprites in a test different reds when their order matters, since DrawnReds reports
    // nothing else about them. The layer parameter is the sorting layer, not the object's own
    // layer.
    SpriteRenderer& AddSprite(Color tint, int layer, int order, Vec2 at = {}) {
        GameObject& go = rt.GetScene().CreateObject("sprite");
        go.GetTransform().SetPosition({at.x, at.y, 0});
        auto& s = go.AddComponent<SpriteRenderer>();
        s.Shape = Sprite::Rect({1, 1});
        s.Tint = tint;
        s.SortingLayer = layer;
        s.SortingOrder = order;
        return s;
    }
    // Colours of this frame's draw calls after the camera's clear quad.
    std::vector<float> DrawnReds() const {
        std::vector<float> reds;
        for (const auto& d : device.Draws()) {
            // The camera's clear quad is drawn with BlendMode::None, which is how it is told apart
            // from sprites.
            if (d.blend != BlendMode::None) reds.push_back(d.firstColor.r);
        }
        return reds;
    }
};

}  // namespace

TEST_F(RenderFixture, DrawsInLayerOrderThenRegistrationOrderAndSkipsHidden) {
    AddCamera();
    AddSprite({0.5f, 0, 0, 1}, 1, 0);  // later layer: drawn after every layer-0 sprite
    AddSprite({0.2f, 0, 0, 1}, 0, 5);
    AddSprite({0.1f, 0, 0, 1}, 0, -3);
    AddSprite({0.3f, 0, 0, 1}, 0, 5);  // same key as 0.2: registration order breaks the tie
    AddSprite({0.9f, 0, 0, 1}, 0, 0).SetEnabled(false);
    AddSprite({0.8f, 0, 0, 1}, 0, 0).Visible = false;
    AddSprite({0.7f, 0, 0, 1}, 0, 0).Owner().SetActive(false);
    // The default camera shows 14.8 units above and below its centre, so on 720 by 1480 pixels it
    // reaches 14.8 * 720 / 1480 = 7.2 units to each side.
    AddSprite({0.6f, 0, 0, 1}, 0, 0, {100.0f, 0.0f});  // far outside the view: culled

    rt.RunFrame();
    // The sorting layer outranks the order: 0.5 has order 0 but sits in layer 1, so it follows the
    // layer-0 sprites of order 5.
    EXPECT_EQ(DrawnReds(), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.5f}));
    EXPECT_EQ(device.Stats().drawCalls, 5) << "clear quad plus four sprites";
    EXPECT_EQ(device.FramesPresented(), 1);
    EXPECT_EQ(rt.ScreenWidth(), 720);
    EXPECT_EQ(rt.ScreenHeight(), 1480);
}

TEST_F(RenderFixture, CamerasDrawInDepthOrderAndOverlaysLast) {
    // The camera with the greater depth is created first, so drawing in creation order would fail
    // the checks below.
    Camera& front = AddCamera();
    front.Depth = 5;
    front.Clear = CameraClear::Nothing;
    Camera& back = AddCamera();
    back.Depth = -1;
    AddSprite({0.4f, 0, 0, 1}, 0, 0);
    std::vector<int> overlays;
    // Overlays are registered in reverse, so the expected {1, 2} shows that the number decides.
    // Neither callback draws, which keeps the draw count to the cameras' work.
    render.AddOverlay(2, [&](RenderDevice&) { overlays.push_back(2); });
    auto first = render.AddOverlay(1, [&](RenderDevice&) { overlays.push_back(1); });

    rt.RunFrame();
    // back clears and draws, then front draws the sprite again without clearing.
    ASSERT_EQ(device.Draws().size(), 3u);
    EXPECT_EQ(device.Draws()[0].blend, BlendMode::None);
    EXPECT_EQ(DrawnReds(), (std::vector<float>{0.4f, 0.4f}));
    EXPECT_EQ(overlays, (std::vector<int>{1, 2}));

    render.RemoveOverlay(first);
    front.SetEnabled(false);
    overlays.clear();
    rt.RunFrame();
    EXPECT_EQ(overlays, (std::vector<int>{2}));
    EXPECT_EQ(DrawnReds().size(), 1u);
    EXPECT_EQ(render.MainCamera(), &back);
}

TEST_F(RenderFixture, CullingMaskAndSpriteMaskLimitWhatIsDrawn) {
    Camera& cam = AddCamera();
    // Clears bit 3 only, so the camera skips objects on layer 3 and still sees the others.
    cam.CullingMask = ~(1u << 3);
    AddSprite({0.1f, 0, 0, 1}, 0, 0).Owner().SetLayer(3);
    SpriteRenderer& masked = AddSprite({0.2f, 0, 0, 1}, 0, 1);
    GameObject& maskObject = rt.GetScene().CreateObject("mask");
    auto& mask = maskObject.AddComponent<SpriteMask>();
    masked.Mask = &mask;

    // The mask still sits at the origin over the masked sprite, so that sprite is drawn; the
    // layer-3 sprite is missing because of the culling mask.
    rt.RunFrame();
    EXPECT_EQ(DrawnReds(), (std::vector<float>{0.2f}));
    // A mask entirely outside the camera's view hides what it masks.
    maskObject.GetTransform().SetPosition({500.0f, 0.0f, 0.0f});
    rt.RunFrame();
    EXPECT_TRUE(DrawnReds().empty());
}

TEST_F(RenderFixture, GlowAndDissolveChangeWhatASpriteSubmits) {
    AddCamera();
    SpriteRenderer& s = AddSprite({1, 1, 1, 1}, 0, 0);
    s.Shape = Sprite::Circle(1.0f);
    s.Glow = true;
    s.GlowIntensity = 1.5f;  // above 1: two additive passes
    rt.RunFrame();
    // Expected order: the clear quad, two glow passes, then the sprite itself at index 3. The
    // assertion guards the indexing below.
    ASSERT_EQ(device.Draws().size(), 4u);
    EXPECT_EQ(device.Draws()[1].texture, render.Textures().glow);
    EXPECT_EQ(device.Draws()[2].blend, BlendMode::Additive);
    // Copied out now because the next frame replaces the recorded draws.
    const int whole = device.Draws()[3].vertices;

    // With the glow off, only the clear quad and one draw for the shards remain, so the shards are
    // at index 1.
    s.Glow = false;
    s.Dissolve = 0.5f;
    rt.RunFrame();
    ASSERT_EQ(device.Draws().size(), 2u);
    EXPECT_LT(device.Draws()[1].vertices, whole * 4) << "some shards have already gone";
    EXPECT_GT(device.Draws()[1].vertices, 0);
    s.Dissolve = 1.0f;
    rt.RunFrame();
    EXPECT_EQ(device.Draws().size(), 1u) << "a fully dissolved sprite draws nothing";
}

TEST(PlatformRenderSystem, ADeviceThatWantsNoDrawingGetsNoGeometryButOverlaysStillUpdate) {
    Runtime rt;
    // The third argument, false, makes the device report that it wants no drawing.
    RenderSystem& render = rt.AddSystem<RenderSystem>(std::make_unique<NullRenderDevice>(720, 1480, false));
    auto& device = static_cast<NullRenderDevice&>(render.Device());
    rt.GetScene().CreateObject("cam").AddComponent<Camera>();
    rt.GetScene().CreateObject("sprite").AddComponent<SpriteRenderer>().Shape = Sprite::Circle(1.0f);
    int drawn = 0, updated = 0;
    // The first callback draws and the second updates. Over three frames the draw callback must
    // stay at 0 while the update callback reaches 3, so work that has to go on without drawing
    // belongs in the second.
    render.AddOverlay(
        0, [&](RenderDevice&) { ++drawn; }, [&](RenderDevice&) { ++updated; });
    rt.RunFrames(3);
    EXPECT_EQ(device.Stats().drawCalls, 0);
    EXPECT_TRUE(device.Draws().empty());
    EXPECT_EQ(drawn, 0);
    EXPECT_EQ(updated, 3);
    // Frames are still presented even though nothing was submitted for them.
    EXPECT_EQ(device.FramesPresented(), 3);
}
