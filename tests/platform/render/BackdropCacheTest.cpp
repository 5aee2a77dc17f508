#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/host/ContentPaths.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderDevice.h"
#include "platform/render/SpriteRenderer.h"

using namespace Quorvel::Engine;

namespace {

constexpr int Width = 120, Height = 240;

/// A scene on the software renderer: a tinted tiled pattern under a moving disc, seen by a scrolling camera.
struct BackdropScene {
    Runtime rt;
    RenderSystem* render = nullptr;
    SdlRenderDevice* device = nullptr;
    Camera* camera = nullptr;
    SpriteRenderer* tiles = nullptr;
    SpriteRenderer* disc = nullptr;

    explicit BackdropScene(bool backdrop) {
        SdlDeviceOptions o;
        o.offscreen = true;
        o.width = Width;
        o.height = Height;
        o.redrawOnlyChanges = false;
        auto d = SdlRenderDevice::Create(o);
        device = d.get();
        render = &rt.AddSystem<RenderSystem>(std::move(d));
        camera = &rt.GetScene().CreateObject("cam").AddComponent<Camera>();
        camera->OrthographicSize = 10.0f;  // 12 pixels a unit
        camera->BackgroundColor = {0.1f, 0.05f, 0.2f, 1.0f};

        // A checker with soft edges, so a tile drawn a pixel aside or resampled would show. Tiles of 15 pixels
        // start on whole pixels: drawn directly or into the picture, each is rounded alike.
        std::vector<std::uint8_t> pixels(16 * 16 * 4);
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                std::uint8_t* p = &pixels[static_cast<std::size_t>(y * 16 + x) * 4];
                p[0] = p[1] = p[2] = 255;
                p[3] = static_cast<std::uint8_t>(((x / 4 + y / 4) % 2) ? 40 + x * 10 : 200);
            }
        }
        const TextureId checker = device->CreateTexture(16, 16, pixels.data());
        tiles = &rt.GetScene().CreateObject("tiles").AddComponent<SpriteRenderer>();
        tiles->Shape = Sprite::FromTexture(checker, {1.25f, 1.25f});
        tiles->DrawMode = SpriteDrawMode::Tiled;
        tiles->TiledSize = {7.5f, 80.0f};
        tiles->Tint = {0.3f, 0.9f, 0.6f, 0.5f};
        tiles->SortingOrder = -100;
        tiles->Backdrop = backdrop;
        disc = &rt.GetScene().CreateObject("disc").AddComponent<SpriteRenderer>();
        disc->Shape = Sprite::Circle(1.5f);
        disc->Tint = {1.0f, 0.6f, 0.2f, 0.8f};
    }
    void Frame(float cameraY, float discX) {
        camera->GetTransform().SetPosition({0.0f, cameraY, -10.0f});
        disc->GetTransform().SetPosition({discX, cameraY, 0.0f});
        rt.RunFrame();
    }
};

}  // namespace

TEST(RenderBackdropCache, ACachedBackdropScrolledByWholePixelsDrawsWhatDrawingItDirectlyDraws) {
    BackdropScene cached(true), direct(false);
    // Scrolls of whole pixels (a unit is 12), within the picture's margin and beyond it, and a change of tint.
    const float steps[] = {0.0f, 0.25f, -1.0f, 5.5f, 9.0f, 21.0f, 20.5f};
    int frame = 0;
    for (float y : steps) {
        if (frame == 6) cached.tiles->Tint = direct.tiles->Tint = {0.9f, 0.4f, 0.6f, 0.7f};
        cached.Frame(y, 0.3f * static_cast<float>(frame));
        direct.Frame(y, 0.3f * static_cast<float>(frame));
        ASSERT_TRUE(cached.device->CopyPixels() == direct.device->CopyPixels()) << "frame " << frame << " differs";
        ++frame;
    }
    // The first frame composes; a scroll of a view and a half (beyond the margin) and the tint each compose
    // again; the other scrolls only move the copy.
    EXPECT_EQ(cached.render->BackdropCompositions(), 3);
    EXPECT_EQ(direct.render->BackdropCompositions(), 0);
}

TEST(RenderBackdropCache, ABackdropAboveAnotherRendererIsDrawnDirectly) {
    BackdropScene scene(true);
    scene.disc->SortingOrder = -200;  // under the tiles: the tiles are no longer what the camera draws first
    scene.Frame(0.0f, 0.0f);
    EXPECT_EQ(scene.render->BackdropCompositions(), 0);
}
