#pragma once
// What a renderer needs to draw itself for one camera: the device, the
// projection from world units to pixels, the camera's pixel rectangle and the
// textures baked at start. Valid only during RenderSystem::OnRender.

#include <vector>

#include "platform/core/Math.h"
#include "platform/render/BuiltinTextures.h"
#include "platform/render/RenderDevice.h"

namespace Quorvel::Engine {

class Camera;

struct RenderContext {
    RenderDevice& device;
    const Camera& camera;
    const BuiltinTextures& textures;
    RectF viewport;       // the camera's pixel rectangle
    Vec2 cameraCenter;    // world position at the centre of the viewport
    float pixelsPerUnit;  // world unit to pixels
    /// Scratch buffer renderers may reuse to avoid allocating every frame.
    std::vector<Vertex>& scratch;

    Vec2 WorldToScreen(Vec2 w) const {
        return {viewport.x + viewport.width * 0.5f + (w.x - cameraCenter.x) * pixelsPerUnit,
                viewport.y + viewport.height * 0.5f - (w.y - cameraCenter.y) * pixelsPerUnit};
    }
    /// Local point through a local-to-world matrix to pixels.
    Vec2 ToScreen(const Mat4& localToWorld, Vec2 local) const {
        Vec3 w = localToWorld.MultiplyPoint({local.x, local.y, 0.0f});
        return WorldToScreen({w.x, w.y});
    }
    /// Screen-space rectangle of the visible world, for culling.
    bool IsVisible(Vec2 worldCenter, float worldRadius) const {
        Vec2 s = WorldToScreen(worldCenter);
        float r = worldRadius * pixelsPerUnit;
        return s.x + r >= viewport.x && s.x - r <= viewport.x + viewport.width && s.y + r >= viewport.y &&
               s.y - r <= viewport.y + viewport.height;
    }
};

}  // namespace Quorvel::Engine
