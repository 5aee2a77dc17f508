#pragma once
// The waves behind the ladder: each wave object travels the line from
// StartPosition to LoopEndPosition by Curve, once every LoopDuration, and the
// waves are evenly phase-shifted so they follow one another.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/tween/AnimationCurve.h"

namespace Quorvel::Engine {
class RectTransform;
}

namespace Quorvel {

class RankPassBGWaver final : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::RectTransform>> Waves;
    Engine::Vec2 StartPosition{0.0f, 0.0f};
    Engine::Vec2 LoopEndPosition{0.0f, -400.0f};
    float LoopDuration = 2.0f;
    Engine::AnimationCurve Curve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    void Update() override;
    float Phase() const { return phase; }

private:
    float phase = 0.0f;
};

}  // namespace Quorvel
