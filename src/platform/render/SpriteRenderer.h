#pragma once
// Draws a Sprite at its object's interpolated pose: filled or outlined shapes
// with soft (anti-aliased) edges, textures (once, or tiled over TiledSize),
// an optional additive glow behind the shape, and a dissolve that breaks the
// shape into shards which drift apart and fade as Dissolve goes from 0 to 1.

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace Quorvel::Engine {

enum class SpriteDrawMode { Simple, Tiled };

class SpriteRenderer : public Renderer {
public:
    Sprite Shape;
    bool FlipX = false;
    bool FlipY = false;
    BlendMode Blend = BlendMode::Alpha;

    /// Tiled: the texture repeats every Shape.Size over an area of TiledSize (local units).
    SpriteDrawMode DrawMode = SpriteDrawMode::Simple;
    Vec2 TiledSize{1.0f, 1.0f};

    /// Additive halo of GlowSize world units beyond the shape, coloured Tint x GlowColor.
    bool Glow = false;
    float GlowSize = 0.6f;
    /// Above 1 the halo is drawn more than once.
    float GlowIntensity = 0.8f;
    Color GlowColor = Color::White();

    /// 0 draws the sprite whole; towards 1 it breaks into fading shards; 1 draws nothing.
    float Dissolve = 0.0f;

    void Draw(RenderContext& context) override;
    std::uint64_t PictureKey() const override;

private:
    void DrawGlow(RenderContext& ctx, const Mat4& m, Vec2 half);
    void DrawTexture(RenderContext& ctx, const Mat4& m);
    void DrawShape(RenderContext& ctx, const Mat4& m, float pixelScale);
    void Shatter(RenderContext& ctx, std::vector<Vertex>& tris, Vec2 center);
};

}  // namespace Quorvel::Engine
