#include "platform/render/BuiltinTextures.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Math.h"

namespace Quorvel::Engine {
namespace {

// A square white texture whose alpha is `alpha(r)` with r the distance from
// the centre in [0, 1] at the edge midpoints.
TextureId BakeRadial(RenderDevice& device, int size, const std::function<float(float)>& alpha) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(size * size * 4));
    const float c = (static_cast<float>(size) - 1.0f) * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float dx = (static_cast<float>(x) - c) / (c + 0.5f), dy = (static_cast<float>(y) - c) / (c + 0.5f);
            float a = Mathf::Clamp01(alpha(std::sqrt(dx * dx + dy * dy)));
            std::size_t i = static_cast<std::size_t>((y * size + x) * 4);
            px[i] = px[i + 1] = px[i + 2] = 255;
            px[i + 3] = static_cast<std::uint8_t>(std::lround(a * 255.0f));
        }
    }
    return device.CreateTexture(size, size, px.data(), true);
}

}  // namespace

void BuiltinTextures::Bake(RenderDevice& device) {
    // A long soft tail: a shape covering the middle still shows a bright halo at its edge.
    glow = BakeRadial(device, 128, [](float r) { return r >= 1.0f ? 0.0f : std::pow(1.0f - r, 1.7f); });
    softDot = BakeRadial(device, 64, [](float r) { return r >= 1.0f ? 0.0f : std::exp(-r * r * 5.0f) * (1.0f - r); });
    disc = BakeRadial(device, 64, [](float r) { return (1.0f - r) * 32.0f; });  // about one texel of soft edge
    ring = BakeRadial(device, 128, [](float r) { return (0.05f - std::fabs(r - 0.9f)) * 64.0f; });
}

void BuiltinTextures::Release(RenderDevice& device) {
    for (TextureId* t : {&glow, &softDot, &disc, &ring}) {
        if (*t) device.DestroyTexture(*t);
        *t = 0;
    }
}

}  // namespace Quorvel::Engine
