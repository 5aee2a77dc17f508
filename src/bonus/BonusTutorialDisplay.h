#pragma once
// Blinking hint arrows beside the ball on the first bonus game: the four
// sprites' alpha runs between MinAlpha and MaxAlpha and back every
// BlinkDuration.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Renderer.h"

namespace Quorvel {

class BonusTutorialDisplay final : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::Renderer>> Lefts;
    std::vector<Engine::Ref<Engine::Renderer>> Rights;
    float BlinkDuration = 1.0f;
    float MinAlpha = 0.2f;
    float MaxAlpha = 0.8f;

    float Fraction() const { return frac; }

    void Update() override;

private:
    void Apply(std::vector<Engine::Ref<Engine::Renderer>>& sprites, float alpha);
    float frac = 0.0f;
    float dir = 1.0f;
};

}  // namespace Quorvel
