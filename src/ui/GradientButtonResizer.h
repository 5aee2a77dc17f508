#pragma once
// The lobby's start/home navigation button: resizes like ButtonResizer,
// shades its gradient from the expanded to the shrunk colours, flips its
// label through a squeeze (ScaleCurve) and swaps the label's term half-way.

#include <string_view>

#include "platform/tween/AnimationCurve.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/UIGradient.h"
#include "ui/UITween.h"

namespace Quorvel {

class GradientButtonResizer final : public UITween {
public:
    static constexpr std::string_view StartTerm = "LOBBY_NAVI_START";
    static constexpr std::string_view HomeTerm = "LOBBY_NAVI_HOME";

    Engine::Ref<Engine::UIGradient> Gradient;
    Engine::Color ExpandColorTop = Engine::Color::White();
    Engine::Color ShrinkColorTop{0.5f, 0.5f, 0.5f, 1.0f};
    Engine::Color ExpandColorBottom = Engine::Color::White();
    Engine::Color ShrinkColorBottom{0.5f, 0.5f, 0.5f, 1.0f};
    Engine::Vec2 ExpandSize{300.0f, 200.0f};
    Engine::Vec2 ShrinkSize{200.0f, 160.0f};
    Engine::AnimationCurve Curve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Engine::AnimationCurve ScaleCurve{{0.0f, 1.0f}, {0.5f, 0.0f}, {1.0f, 1.0f}};
    /// The label body and its offsets (bottom-left and top-right from its anchors).
    Engine::Ref<Engine::RectTransform> LabelBody;
    Engine::Vec2 ExpandOffsetMin, ExpandOffsetMax, ShrinkOffsetMin, ShrinkOffsetMax;
    Engine::Ref<Engine::LocalizedText> Label;

    void OnEnable() override { ToOriginDirectly(); }
    void Expand() { ToOrigin(); }
    void Shrink() { ToDestination(); }

protected:
    void UpdateTween(float p) override;
};

}  // namespace Quorvel
