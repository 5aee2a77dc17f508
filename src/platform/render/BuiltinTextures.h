#pragma once
// Textures generated once when the render system starts: white glyph-free
// shapes that renderers tint by vertex colour. Baking them keeps glows and
// soft particles cheap (one textured quad instead of many gradient triangles).

#include "platform/render/RenderDevice.h"

namespace Quorvel::Engine {

struct BuiltinTextures {
    TextureId glow = 0;     // radial gradient, bright centre fading smoothly to nothing at the edge
    TextureId softDot = 0;  // a small bright core with a short falloff (sparks, particles)
    TextureId disc = 0;     // an anti-aliased solid disc
    TextureId ring = 0;     // an anti-aliased thin ring

    /// Creates every texture on `device`.
    void Bake(RenderDevice& device);
    /// Destroys what Bake created.
    void Release(RenderDevice& device);
};

}  // namespace Quorvel::Engine
