#pragma once
// Colours the aiming arrow (red while a launch would miss, white otherwise):
// its head sprite with its glow, and the shaft lines keeping their own alpha.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace Quorvel {

class HyperArrowRecolor final : public Engine::Component {
public:
    Engine::Ref<Engine::SpriteRenderer> Arrow;
    std::vector<Engine::Ref<Engine::LineRenderer>> Lines;

    Engine::Color CurrentColor() const { return Arrow.Get() ? Arrow->Tint : Engine::Color::White(); }

    void Recolor(Engine::Color color) {
        if (Engine::SpriteRenderer* arrow = Arrow.Get()) {
            arrow->Tint = color;
            arrow->GlowColor = color;
        }
        for (auto& ref : Lines) {
            if (Engine::LineRenderer* line = ref.Get()) line->Tint = color.WithAlpha(line->Tint.a);
        }
    }
};

}  // namespace Quorvel
