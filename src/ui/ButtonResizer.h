#pragma once
// A button that grows when chosen and shrinks when not: the origin is the
// expanded look, the destination the shrunk one. Enabling it shows it expanded.

#include "platform/tween/AnimationCurve.h"
#include "platform/ui/Image.h"
#include "ui/UITween.h"

namespace Quorvel {

class ButtonResizer : public UITween {
public:
    Engine::Ref<Engine::Image> TargetImage;
    Engine::Color ExpandColor = Engine::Color::White();
    Engine::Color ShrinkColor{0.5f, 0.5f, 0.5f, 1.0f};
    Engine::Vec2 ExpandSize{300.0f, 200.0f};
    Engine::Vec2 ShrinkSize{200.0f, 160.0f};
    Engine::AnimationCurve Curve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    void OnEnable() override { ToOriginDirectly(); }
    void Expand() { ToOrigin(); }
    void Shrink() { ToDestination(); }

protected:
    void UpdateTween(float p) override {
        if (TargetImage) TargetImage->Tint = Engine::Mathf::Lerp(ExpandColor, ShrinkColor, p);
        if (Target) Target->SizeDelta = Engine::Mathf::Lerp(ExpandSize, ShrinkSize, Curve.Evaluate(p));
    }
};

}  // namespace Quorvel
