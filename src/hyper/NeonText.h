#pragma once
// Short labels in the world drawn as glowing strokes (digits, '+', 'x', '/'
// and the capitals A C E F G H I L M O P R S U X Y), for the read-outs near the ball.
// Each stroke is a child line sprite; unknown characters leave a gap. The
// label is centred on its object.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/SpriteRenderer.h"

namespace Quorvel {

class NeonText final : public Engine::Component {
public:
    /// Glyph height in world units; glyphs are half as wide.
    float Height = 0.5f;
    float StrokeWidth = 0.07f;
    Engine::Color Color = Engine::Color::White();
    int SortingOrder = 50;

    const std::string& Value() const { return value; }
    /// Rebuilds the strokes when the text changes.
    void SetText(const std::string& text);
    /// Colour (and alpha) of every stroke and its glow.
    void SetColor(Engine::Color color);
    int StrokeCount() const { return static_cast<int>(strokes.size()); }

private:
    std::string value;
    bool built = false;
    std::vector<Engine::Ref<Engine::GameObject>> strokes;
};

}  // namespace Quorvel
