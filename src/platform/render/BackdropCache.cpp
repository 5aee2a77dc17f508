/*
 * Keeps a scrolling camera's backdrop as one texture and redraws its contents only when they no
 * longer fit. Draw hashes everything that shapes the picture, works out where the stored picture
 * now lands on screen, and calls Compose if the hash differs or the viewport sticks out. Either
 * way it ends with one textured quad. The key, size and world corner describe the current texture,
 * so they change together with it.
 */
#include "platform/render/BackdropCache.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Renderer.h"

namespace Quorvel::Engine {
namespace {

// The picture reaches this far beyond the view: a whole view above and below (cameras here scroll along a tall
// field) and a little to the sides, so scrolling composes again only now and then.
constexpr float SideMarginShare = 0.125f;
constexpr int LeastSideMargin = 64;

// FNV-1a over raw bytes: xor, then multiply. Each call continues from the previous hash, so the
// order of the values matters.
std::uint64_t Mix(std::uint64_t h, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 0x100000001b3ULL;
    return h;
}

}  // namespace

std::uint64_t BackdropCache::Key(const RenderContext& ctx, Color clear, std::span<Renderer* const> backdrops) const {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    // Sizes are rounded up as in Compose, so a change below a pixel keeps the picture. Camera and
    // viewport positions stay out of the key because the coverage test in Draw deals with them.
    const float view[5] = {ctx.pixelsPerUnit, std::ceil(ctx.viewport.width), std::ceil(ctx.viewport.height),
                           static_cast<float>(ctx.device.Width()), static_cast<float>(ctx.device.Height())};
    h = Mix(h, view, sizeof view);
    h = Mix(h, &clear, sizeof clear);
    for (const Renderer* r : backdrops) {
        const std::uint64_t k[2] = {r->RegistrationIndex(), r->PictureKey()};
        h = Mix(h, k, sizeof k);
    }
    return h;
}

bool BackdropCache::Compose(RenderContext& ctx, Color clear, std::span<Renderer* const> backdrops) {
    // The old texture goes first, so a failure below leaves the cache empty.
    Release(ctx.device);
    const int viewW = static_cast<int>(std::ceil(ctx.viewport.width));
    const int viewH = static_cast<int>(std::ceil(ctx.viewport.height));
    const int side =
        std::max(LeastSideMargin, static_cast<int>(std::ceil(static_cast<float>(viewW) * SideMarginShare)));
    // For a 720 x 1480 view the side margin is 90 and the picture 900 x 4440; a view 400 wide
    // would get 50, raised to 64.
    const int w = viewW + 2 * side, h = viewH * 3;
    const TextureId id = ctx.device.BeginPicture(w, h, clear);
    if (!id) return false;
    // The picture is centred on where the camera looks now, at the camera's scale.
    RenderContext picture{ctx.device,       ctx.camera,
                          ctx.textures,     RectF{0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h)},
                          ctx.cameraCenter, ctx.pixelsPerUnit,
                          ctx.scratch};
    for (Renderer* r : backdrops) r->Draw(picture);
    ctx.device.EndPicture();
    texture = id;
    width = w;
    height = h;
    // World y points up, so the top edge adds half the height. At 50 pixels per unit, a picture
    // 900 wide starts 9 units left of the camera.
    worldTopLeft = {ctx.cameraCenter.x - static_cast<float>(w) * 0.5f / ctx.pixelsPerUnit,
                    ctx.cameraCenter.y + static_cast<float>(h) * 0.5f / ctx.pixelsPerUnit};
    ++compositions;
    return true;
}

bool BackdropCache::Draw(RenderContext& ctx, Color clear, std::span<Renderer* const> backdrops) {
    // Compose divides by the scale, so zero and negative values stop here.
    if (ctx.pixelsPerUnit <= 0.0f) return false;
    const std::uint64_t now = Key(ctx, clear, backdrops);
    auto placement = [&] {
        const Vec2 at = ctx.WorldToScreen(worldTopLeft);
        return Vec2{std::round(at.x), std::round(at.y)};
    };
    // Tests the rounded position, the one really drawn, against the viewport widened to whole
    // pixels, so no uncovered strip shows at an edge.
    auto covers = [&](Vec2 at) {
        const RectF& v = ctx.viewport;
        return at.x <= std::floor(v.x) && at.y <= std::floor(v.y) &&
               at.x + static_cast<float>(width) >= std::ceil(v.x + v.width) &&
               at.y + static_cast<float>(height) >= std::ceil(v.y + v.height);
    };
    Vec2 at = placement();
    if (!texture || now != key || !covers(at)) {
        key = 0;
        if (!Compose(ctx, clear, backdrops)) return false;
        key = now;
        at = placement();
    }
    // One quad the size of the picture at a whole pixel: the device copies its rows as they are.
    const Color white = Color::White();
    const float x1 = at.x + static_cast<float>(width), y1 = at.y + static_cast<float>(height);
    const Vertex tl{{at.x, at.y}, white, {0.0f, 0.0f}}, tr{{x1, at.y}, white, {1.0f, 0.0f}};
    const Vertex br{{x1, y1}, white, {1.0f, 1.0f}}, bl{{at.x, y1}, white, {0.0f, 1.0f}};
    // Compose lends the same scratch buffer to the backdrops, so the quad is written only after it
    // has returned.
    ctx.scratch.assign({tl, tr, br, tl, br, bl});
    ctx.device.DrawGeometry(ctx.scratch, {}, texture, BlendMode::None);
    return true;
}

void BackdropCache::Release(RenderDevice& device) {
    if (texture) device.DestroyTexture(texture);
    texture = 0;
    key = 0;
}

}  // namespace Quorvel::Engine
