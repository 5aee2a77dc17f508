#pragma once
// Procedural pictures of the lobby, the play background and the tutorials,
// painted once into RGBA pixels and handed to the render device: the chapter
// back-tile patterns (white on transparent, tinted by the image or sprite) and
// a small soft-shape painter the tutorial strips and the icons use. The caller
// owns what it uploads.

#include <cstdint>
#include <vector>

#include "content/ChapterSkinData.h"
#include "platform/core/Math.h"
#include "platform/ui/Image.h"

namespace Quorvel::Engine {
class SpriteRenderer;
}  // namespace Quorvel::Engine

namespace Quorvel {

/// An RGBA pixel buffer with anti-aliased shape painting.
class PixelCanvas {
public:
    PixelCanvas(int width, int height);
    int Width() const { return width; }
    int Height() const { return height; }
    const std::uint8_t* Data() const { return pixels.data(); }

    void Fill(Engine::Color color);
    /// Alpha-blends a disc; `softness` is the width of the soft edge in pixels.
    void Disc(Engine::Vec2 center, float radius, Engine::Color color, float softness = 1.0f);
    void Ring(Engine::Vec2 center, float radius, float thickness, Engine::Color color);
    void Line(Engine::Vec2 a, Engine::Vec2 b, float thickness, Engine::Color color);
    void RoundedBox(Engine::Vec2 min, Engine::Vec2 max, float radius, Engine::Color color);
    /// The outline of a rounded box, `thickness` wide, centred on the box's edge.
    void RoundedFrame(Engine::Vec2 min, Engine::Vec2 max, float radius, float thickness, Engine::Color color);
    /// A filled simple polygon (any winding; self-overlaps use the even-odd rule).
    void Polygon(const std::vector<Engine::Vec2>& points, Engine::Color color);
    /// A polyline of one even width: joints are painted once, so faint strokes stay even.
    void Stroke(const std::vector<Engine::Vec2>& points, bool closed, float thickness, Engine::Color color);
    /// An arc of a circle from `fromDeg` to `toDeg` (degrees, measured towards +y, which is down).
    void Arc(Engine::Vec2 center, float radius, float fromDeg, float toDeg, float thickness, Engine::Color color);

private:
    void Blend(int x, int y, Engine::Color color, float coverage);
    template <class Distance>
    void Paint(Engine::Vec2 min, Engine::Vec2 max, Engine::Color color, float softness, Distance distance);
    int width;
    int height;
    std::vector<std::uint8_t> pixels;
};

namespace ChapterSkinTextures {

inline constexpr int TileSize = 128;
/// The least opacity of a play background drawn with ApplyBackTile.
inline constexpr float PatternOpacity = 0.3f;

/// One tile of a pattern, white lines on transparent, TileSize pixels square.
PixelCanvas TilePixels(ETilePattern pattern);
/// Uploads a painted canvas to the current runtime's device; 0 where none runs.
/// The caller owns the texture and gives it back with Release.
Engine::TextureId Upload(const PixelCanvas& canvas);
void Release(Engine::TextureId id);

/// Dresses a world sprite renderer (the play background) with `pattern`, repeated every
/// `tileSize` world units over its current area. The texture comes from the shared
/// ProceduralTextures cache; without a render device the renderer keeps its plain shape.
void ApplyBackTile(Engine::SpriteRenderer& renderer, ETilePattern pattern, float tileSize);

}  // namespace ChapterSkinTextures

}  // namespace Quorvel
