#pragma once
// A white flash over the screen: the White image's opacity follows
// BrightenCurve, and on arrival it jumps back to the (dark) origin. Under
// reduced motion it stays dark.

#include "data/Accessibility.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/ui/Image.h"
#include "ui/UITween.h"

namespace Quorvel {

class ScreenBrightenTweener final : public UITween {
public:
    Engine::Ref<Engine::Image> White;
    Engine::AnimationCurve BrightenCurve{{0.0f, 0.0f}, {0.3f, 1.0f}, {1.0f, 0.0f}};

    void Setup() { ToOriginDirectly(); }

protected:
    void UpdateTween(float p) override {
        if (!White) return;
        Engine::Color c = White->Tint;
        // Reduced motion: the flash keeps its time but stays dark.
        c.a = Accessibility::ReducedMotion() ? 0.0f : BrightenCurve.Evaluate(p);
        White->Tint = c;
    }
    void OnDestination() override { ToOriginDirectly(); }
};

}  // namespace Quorvel
