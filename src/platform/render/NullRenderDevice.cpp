/*
 * Stands in for a real device by counting and recording calls instead of drawing. Statistics and
 * draw records last one frame, while texture ids and the live count run on across frames. FillRect
 * belongs to the base class and goes through DrawGeometry, so a rectangle filled this way is
 * recorded like other geometry.
 */
#include "platform/render/NullRenderDevice.h"

#include "platform/core/Log.h"
#include "platform/render/Utf8.h"

namespace Quorvel::Engine {

void RenderDevice::FillRect(const RectF& r, Color c, BlendMode blend) {
    const Vertex tl{{r.x, r.y}, c, {0, 0}}, tr{{r.x + r.width, r.y}, c, {1, 0}};
    const Vertex br{{r.x + r.width, r.y + r.height}, c, {1, 1}}, bl{{r.x, r.y + r.height}, c, {0, 1}};
    const Vertex quad[6] = {tl, tr, br, tl, br, bl};
    DrawGeometry(quad, {}, 0, blend);
}

void NullRenderDevice::BeginFrame(Color clear) {
    stats = {};
    draws.clear();
    clearColor = clear;
}

// Ids count up from 1 and are not reused; 0 stands for no texture.
TextureId NullRenderDevice::CreateTexture(int, int, const std::uint8_t*, bool) {
    ++liveTextures;
    return nextTexture++;
}

void NullRenderDevice::DestroyTexture(TextureId id) {
    if (id != 0) --liveTextures;
}

void NullRenderDevice::DrawGeometry(std::span<const Vertex> vertices, std::span<const int> indices, TextureId texture,
                                    BlendMode blend) {
    // An indexed quad with 4 vertices and 6 indices is recorded as 6 vertices and 2 triangles.
    // Fewer than three leave no trace in the statistics.
    const std::size_t count = indices.empty() ? vertices.size() : indices.size();
    if (count < 3) return;
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(count / 3);
    draws.push_back({static_cast<int>(count), texture, blend, vertices.empty() ? Color{} : vertices[0].color});
}

void NullRenderDevice::SetClipRect(const RectF* rect) {
    clipActive = rect != nullptr;
}

TextRun NullRenderDevice::RenderTextRun(std::string_view utf8, const TextRunStyle& style) {
    ++stats.textRuns;
    Vec2 size = MeasureTextRun(utf8, style);
    return {0, static_cast<int>(size.x), static_cast<int>(size.y)};
}

Vec2 NullRenderDevice::MeasureTextRun(std::string_view utf8, const TextRunStyle& style) {
    // Average advance of the sans fonts: about 0.55 em for Latin, 0.9 em for Hangul.
    float em = 0.0f;
    // Next moves pos past the code point it returns. Three narrow letters at size 10 give 1.65 em,
    // so 17 x 12 pixels after rounding up.
    for (std::size_t pos = 0; pos < utf8.size();) em += Utf8::IsWide(Utf8::Next(utf8, pos)) ? 0.9f : 0.55f;
    if (style.bold) em *= 1.06f;
    return {std::ceil(em * style.pixelSize), std::ceil(style.pixelSize * 1.17f)};
}

bool NullRenderDevice::SavePng(const std::string& path) {
    Log::Warning("Render", "cannot save \"{}\": the null device keeps no pixels", path);
    return false;
}

}  // namespace Quorvel::Engine
