#pragma once
// The score rank's panel in the quest list: when a rank is shown, the number
// rolls to it and the panel slides in from the left, its position following
// an ease with flat ends over 0.3 s until it sits at its place.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/tween/AnimationCurve.h"

namespace Quorvel::Engine {
class RectTransform;
}

namespace Quorvel {

class ScoreViewer;

class RankViewer final : public Engine::Component {
public:
    static constexpr Engine::Vec2 ShiftFrom{-270.0f, 0.0f};
    static constexpr float SlideSeconds = 0.3f;

    Engine::Ref<ScoreViewer> ScoreView;
    /// The panel that slides in; shown from the first rank on.
    Engine::Ref<Engine::RectTransform> Shift;
    Engine::AnimationCurve Curve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

    void Update() override;
    /// Rolls the number to `rank` and starts the slide.
    void Show(int rank);
    bool Sliding() const { return frac < 1.0f; }

private:
    float frac = 1.0f;
};

}  // namespace Quorvel
