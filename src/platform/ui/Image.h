#pragma once
// A filled shape or texture over the element's rectangle. Procedural sprites
// (flat or rounded rectangles, circles, rings) need no art; a texture sprite
// draws a device texture. Filled images show FillAmount of the sprite, cut
// horizontally, vertically or as a clock sweep (radial 360).

#include "platform/ui/Graphic.h"

namespace Quorvel::Engine {

struct UISprite {
    enum class Shape { Rect, RoundedRect, Circle, Ring, Texture };
    Shape shape = Shape::Rect;
    float cornerRadius = 0.0f;   // RoundedRect, canvas units
    float ringThickness = 8.0f;  // Ring, canvas units
    TextureId texture = 0;       // Texture
    Vec2 textureSize{1, 1};      // pixels; used for preserve-aspect
    UIRect uv{0, 0, 1, 1};       // part of the texture (v down)

    static UISprite Flat() { return {}; }
    static UISprite Rounded(float radius) { return {Shape::RoundedRect, radius}; }
    static UISprite Circle() { return {Shape::Circle}; }
    static UISprite Ring(float thickness) { return {Shape::Ring, 0.0f, thickness}; }
    static UISprite FromTexture(TextureId id, Vec2 sizePixels) {
        UISprite s{Shape::Texture};
        s.texture = id;
        s.textureSize = sizePixels;
        return s;
    }
};

class Image : public Graphic {
public:
    enum class ImageType { Simple, Filled, Tiled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right, 2 top, 3 left.
    int FillOrigin = 0;

    UISprite Sprite;
    ImageType Type = ImageType::Simple;
    FillMethod Method = FillMethod::Horizontal;
    /// 0..1 of the sprite shown when Type is Filled.
    float FillAmount = 1.0f;
    bool FillClockwise = true;
    bool PreserveAspect = false;
    /// Tiled textures repeat at this size in canvas units.
    Vec2 TileSize{64, 64};

    void BuildBatches(const UIDrawContext& context, std::vector<UIBatch>& out) override;

    /// The sprite's triangles over `rect`, before filling (exposed for tests and effects).
    static void BuildShape(const UISprite& sprite, const UIRect& rect, Color color, UIMesh& mesh);
    /// Cuts `mesh` (covering `rect`) to the filled part.
    static void ApplyFill(UIMesh& mesh, const UIRect& rect, FillMethod method, int origin, float amount,
                          bool clockwise);

private:
    UIRect DrawRect() const;
};

}  // namespace Quorvel::Engine
