#pragma once
// One camera's backdrop kept as a picture: its clear and the renderers marked
// Backdrop that sort before everything else it draws, composed once into an
// opaque texture that covers the view with a margin around it, and copied
// unscaled, once per frame, at the whole pixel nearest to where the camera
// looks. A software renderer then copies rows of pixels instead of blending
// every scaled, tinted tile of a background again each frame.
//
// The picture is composed again when the camera's scale, its viewport's size,
// its clear or any backdrop's PictureKey changes, or when the camera has moved
// beyond the margin; a scroll within the margin only moves the copy. A tile's
// edge may therefore fall one pixel apart from where drawing it directly would
// round it (each tile's position is rounded on its own there).

#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/RenderContext.h"

namespace Quorvel::Engine {

class Renderer;

class BackdropCache {
public:
    BackdropCache() = default;
    BackdropCache(const BackdropCache&) = delete;
    BackdropCache& operator=(const BackdropCache&) = delete;

    /// Draws `backdrops` (already sorted, all visible to the camera) with the camera's `clear` under them for
    /// `ctx`, from the picture when it still holds them. False when the device keeps no pictures: the caller
    /// then clears and draws them itself.
    bool Draw(RenderContext& ctx, Color clear, std::span<Renderer* const> backdrops);
    /// Gives the picture back to `device` (the cache is empty afterwards).
    void Release(RenderDevice& device);
    /// Pictures composed so far (each scroll beyond the margin, each change of a backdrop).
    int Compositions() const { return compositions; }

private:
    std::uint64_t Key(const RenderContext& ctx, Color clear, std::span<Renderer* const> backdrops) const;
    bool Compose(RenderContext& ctx, Color clear, std::span<Renderer* const> backdrops);

    TextureId texture = 0;
    std::uint64_t key = 0;
    int width = 0, height = 0;
    /// World point at the picture's top-left corner.
    Vec2 worldTopLeft{};
    int compositions = 0;
};

}  // namespace Quorvel::Engine
