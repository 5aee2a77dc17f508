#pragma once
// A polyline of constant width: solid, dashed, or a row of round dots (path
// markers, aiming lines). Points are local to the object unless
// UseWorldSpace. Edges are anti-aliased.

#include <vector>

#include "platform/render/Renderer.h"

namespace Quorvel::Engine {

enum class LineStyle { Solid, Dashed, Dotted };

class LineRenderer : public Renderer {
public:
    std::vector<Vec2> Points;
    float Width = 0.1f;  // world units; dot diameter when Dotted
    bool Loop = false;
    bool UseWorldSpace = false;
    LineStyle Style = LineStyle::Solid;
    float DashLength = 0.4f;  // Dashed
    float GapLength = 0.3f;   // Dashed, and the spacing between dots beyond their diameter
    BlendMode Blend = BlendMode::Alpha;

    void Draw(RenderContext& context) override;
};

}  // namespace Quorvel::Engine
