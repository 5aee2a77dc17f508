#pragma once
// Flashes an image: its colour goes from Origin to Destination along Curve.

#include "platform/tween/AnimationCurve.h"
#include "platform/ui/Image.h"
#include "ui/UITween.h"

namespace Quorvel {

class UIFlash final : public UITween {
public:
    Engine::Ref<Engine::Image> Light;
    Engine::Color Origin = Engine::Color::White();
    Engine::Color Destination = Engine::Color::White();
    Engine::AnimationCurve Curve{{0.0f, 1.0f}, {1.0f, 0.0f}};

protected:
    void UpdateTween(float p) override {
        if (Light) Light->Tint = Engine::Mathf::Lerp(Origin, Destination, Curve.Evaluate(p));
    }
};

}  // namespace Quorvel
