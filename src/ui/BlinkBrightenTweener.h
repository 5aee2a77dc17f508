#pragma once
// A chest that blinks bright: the image effect's factor follows
// BrightenCurve and a white overlay fades by AlphaCurve.

#include "platform/tween/AnimationCurve.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIColorFactor.h"
#include "ui/UITween.h"

namespace Quorvel {

class BlinkBrightenTweener final : public UITween {
public:
    Engine::Ref<Engine::UIColorFactor> ColorFactor;
    Engine::Ref<Engine::Image> ChestImage;
    Engine::AnimationCurve BrightenCurve{{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}};
    Engine::AnimationCurve AlphaCurve{{0.0f, 0.0f}, {0.5f, 0.6f}, {1.0f, 0.0f}};

    /// Shows the start of the blink.
    void Setup() { ToOriginDirectly(); }

protected:
    void UpdateTween(float p) override {
        if (ColorFactor) ColorFactor->Factor = BrightenCurve.Evaluate(p);
        if (ChestImage) ChestImage->Tint = Engine::Color{1.0f, 1.0f, 1.0f, AlphaCurve.Evaluate(p)};
    }
};

}  // namespace Quorvel
