/*
 * Runs a frame from BeginFrame to EndFrame: it sorts copies of the registered renderers and
 * cameras, draws them camera by camera, then calls the overlays. Working on copies lets components
 * register or unregister while a draw is running: Unregister nulls a renderer's entry in the
 * sorted list, and a camera is looked up in the live list before its turn. A camera that clears to
 * a solid colour may have its leading backdrops drawn from a cache of its own, which is released
 * through the device when the camera unregisters or the system is destroyed.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>
#include <cassert>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/ShapeTessellator.h"
#include "platform/render/SpriteMask.h"

namespace Quorvel::Engine {

RenderSystem::RenderSystem(std::unique_ptr<RenderDevice> d) : device(std::move(d)) {
    assert(device && "RenderSystem: a device is required (use NullRenderDevice for tests)");
    builtins.Bake(*device);
}

RenderSystem::~RenderSystem() {
    for (CameraBackdrop& b : backdropCaches) b.cache->Release(*device);
    builtins.Release(*device);
}

RenderSystem* RenderSystem::Of(Runtime& runtime) {
    return runtime.GetSystem<RenderSystem>();
}

RenderSystem::OverlayId RenderSystem::AddOverlay(int order, std::function<void(RenderDevice&)> draw,
                                                 std::function<void(RenderDevice&)> update) {
    OverlayId id = nextOverlay++;
    // Stable position: after every overlay of lower or equal order.
    auto it = std::upper_bound(overlays.begin(), overlays.end(), order,
                               [](int o, const Overlay& ov) { return o < ov.order; });
    overlays.insert(it, Overlay{id, order, std::move(draw), std::move(update)});
    return id;
}

void RenderSystem::RemoveOverlay(OverlayId id) {
    // Cleared rather than erased so a removal from inside an overlay is safe.
    for (Overlay& o : overlays) {
        // The update callback goes too, so neither path of OnRender calls it again; the entry
        // itself leaves in the sweep before EndFrame.
        if (o.id == id) o.draw = o.update = nullptr;
    }
}

void RenderSystem::Register(Renderer& r) {
    // A repeated registration keeps the old index. After an Unregister, a renderer gets a new,
    // higher one and so draws last among equal sort keys.
    if (std::find(renderers.begin(), renderers.end(), &r) != renderers.end()) return;
    r.registrationIndex = nextRegistration++;
    renderers.push_back(&r);
}

void RenderSystem::Unregister(Renderer& r) {
    std::erase(renderers, &r);
    // Nulled, not erased, so the index loop in DrawCamera neither skips nor repeats an entry;
    // DrawnBy filters the nulls out.
    std::replace(drawList.begin(), drawList.end(), &r, static_cast<Renderer*>(nullptr));
}

void RenderSystem::Register(Camera& c) {
    if (std::find(cameras.begin(), cameras.end(), &c) == cameras.end()) cameras.push_back(&c);
}

void RenderSystem::Unregister(Camera& c) {
    std::erase(cameras, &c);
    // The cache is released before its entry is erased, because Release has to be handed the
    // device.
    std::erase_if(backdropCaches, [&](CameraBackdrop& b) {
        if (b.camera != &c) return false;
        b.cache->Release(*device);
        return true;
    });
}

Camera* RenderSystem::MainCamera() const {
    Camera* best = nullptr;
    for (Camera* c : cameras) {
        // Strict comparison, so equal depths keep the earlier registration: depths 2, 1, 1 give
        // the second camera.
        if (!best || c->Depth < best->Depth) best = c;
    }
    return best;
}

void RenderSystem::OnFrameBegin(Runtime& runtime) {
    runtime.SetScreenSize(device->Width(), device->Height());
}

int RenderSystem::BackdropCompositions() const {
    int n = 0;
    for (const CameraBackdrop& b : backdropCaches) n += b.cache->Compositions();
    return n;
}

BackdropCache& RenderSystem::CacheOf(Camera& camera) {
    for (CameraBackdrop& b : backdropCaches) {
        if (b.camera == &camera) return *b.cache;
    }
    // The cache lives on the heap, so a reference returned earlier stays valid when this vector
    // grows.
    backdropCaches.push_back({&camera, std::make_unique<BackdropCache>()});
    return *backdropCaches.back().cache;
}

namespace {

bool DrawnBy(const Renderer* r, const Camera& camera) {
    if (!r || !r->Visible) return false;
    const int layer = r->Owner().Layer();
    // Layers outside 0 to 31 have no bit in the mask and are never culled by it. Layer 3 tests the
    // bit of value 8, so a mask of 7 hides it.
    return !(layer >= 0 && layer < 32 && !(camera.CullingMask & (1u << layer)));
}

}  // namespace

// Returns the index in drawList where normal drawing resumes, not the number of backdrops: for
// backdrop, hidden, backdrop, sprite it collects two and returns 3. A backdrop with a mask ends
// the run as well, since its clip is applied only in DrawCamera's loop.
std::size_t RenderSystem::LeadingBackdrops(const Camera& camera) {
    backdrops.clear();
    std::size_t i = 0;
    for (; i < drawList.size(); ++i) {
        Renderer* r = drawList[i];
        if (!DrawnBy(r, camera)) continue;
        if (!r->Backdrop || r->Mask.Get()) break;
        backdrops.push_back(r);
    }
    return backdrops.empty() ? 0 : i;
}

void RenderSystem::DrawCamera(Camera& camera, Vec2 screen) {
    const RectF rect = camera.PixelRect(screen);
    if (rect.width <= 0.0f || rect.height <= 0.0f) return;
    device->SetClipRect(&rect);
    Vec3 c = camera.GetTransform().RenderLocalToWorld().GetTranslation();
    RenderContext ctx{*device, camera, builtins, rect, {c.x, c.y}, camera.PixelsPerUnit(screen), scratch};
    // A clearing camera's backdrops lie under everything it draws: with the clear they are one cached picture.
    std::size_t first = 0;
    if (camera.Clear == CameraClear::SolidColor) {
        const std::size_t leading = LeadingBackdrops(camera);
        // If the cache returns false, first stays 0, so the backdrops are drawn one by one over
        // the plain fill.
        if (leading > 0 && CacheOf(camera).Draw(ctx, camera.BackgroundColor, backdrops)) {
            first = leading;
            device->SetClipRect(&rect);
        } else {
            device->FillRect(rect, camera.BackgroundColor, BlendMode::None);
        }
    }
    for (std::size_t i = first; i < drawList.size(); ++i) {
        Renderer*& r = drawList[i];
        if (!DrawnBy(r, camera)) continue;
        if (SpriteMask* mask = r->Mask.Get()) {
            RectF m = mask->ScreenRect(ctx);
            float x0 = std::max(m.x, rect.x), y0 = std::max(m.y, rect.y);
            float x1 = std::min(m.x + m.width, rect.x + rect.width),
                  y1 = std::min(m.y + m.height, rect.y + rect.height);
            // A mask wholly outside the viewport hides its renderer. With a mask from x 50 to 150
            // and a viewport from 0 to 100, the clip runs from 50 to 100.
            if (x1 <= x0 || y1 <= y0) continue;
            RectF clip{x0, y0, x1 - x0, y1 - y0};
            device->SetClipRect(&clip);
            r->Draw(ctx);
            device->SetClipRect(&rect);
        } else {
            r->Draw(ctx);
        }
    }
    device->SetClipRect(nullptr);
}

void RenderSystem::OnRender(Runtime& runtime) {
    const int w = device->Width(), h = device->Height();
    runtime.SetScreenSize(w, h);
    const Vec2 screen{static_cast<float>(w), static_cast<float>(h)};
    device->BeginFrame(BackgroundColor);
    // No camera or renderer is visited on this path, yet the frame is still begun and ended and
    // removed overlays are still swept.
    if (!device->WantsDrawing()) {
        for (std::size_t i = 0; i < overlays.size(); ++i) {
            auto update = overlays[i].update;
            if (update) update(*device);
        }
        std::erase_if(overlays, [](const Overlay& o) { return !o.draw; });
        device->EndFrame();
        return;
    }

    // Registration indices are unique, so this order is total and a plain sort (which needs no buffer)
    // gives what a stable sort would.
    drawList = renderers;
    std::sort(drawList.begin(), drawList.end(), [](const Renderer* a, const Renderer* b) {
        if (a->SortingLayer != b->SortingLayer) return a->SortingLayer < b->SortingLayer;
        if (a->SortingOrder != b->SortingOrder) return a->SortingOrder < b->SortingOrder;
        return a->registrationIndex < b->registrationIndex;
    });
    cameraOrder = cameras;
    // Insertion sort: stable, in place, and there are only a few cameras.
    for (std::size_t i = 1; i < cameraOrder.size(); ++i) {
        for (std::size_t k = i; k > 0 && cameraOrder[k]->Depth < cameraOrder[k - 1]->Depth; --k)
            std::swap(cameraOrder[k], cameraOrder[k - 1]);
    }
    for (Camera* cam : cameraOrder) {
        // A camera disabled by an earlier one's renderer is skipped.
        if (std::find(cameras.begin(), cameras.end(), cam) == cameras.end()) continue;
        DrawCamera(*cam, screen);
    }
    drawList.clear();

    for (std::size_t i = 0; i < overlays.size(); ++i) {
        // Copied: an overlay may add others (which may reallocate the list).
        auto draw = overlays[i].draw;
        if (draw) draw(*device);
    }
    // Swept only after the loop, so indices hold while callbacks remove overlays.
    std::erase_if(overlays, [](const Overlay& o) { return !o.draw; });
    device->EndFrame();
}

}  // namespace Quorvel::Engine
