#pragma once
// A single line of text drawn in the world (floating scores, labels over the
// playfield). Its height is given in world units, so it scales with the
// camera like sprites do; the run is rasterised once per pixel size by the
// device's text cache and tinted when drawn.

#include <string>

#include "platform/render/Renderer.h"

namespace Quorvel::Engine {

enum class TextAlign { Left, Center, Right };

class TextRenderer : public Renderer {
public:
    std::string Value;
    /// Height of a line in world units.
    float Height = 1.0f;
    TextAlign Align = TextAlign::Center;
    bool Bold = false;
    BlendMode Blend = BlendMode::Alpha;

    void SetText(std::string value) { Value = std::move(value); }
    void Draw(RenderContext& context) override;
};

}  // namespace Quorvel::Engine
