#pragma once
// The glow around the next order's row: its glow images pulse by Curve over
// GlowDuration, each one twelfth of the pulse behind the one before, and each
// is turned by its own random angle so the rays do not line up.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/AnimationCurve.h"

namespace Quorvel::Engine {
class Image;
}

namespace Quorvel {

class RankPassLaurelGlow final : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::Image>> Glows;
    float GlowDuration = 1.5f;
    /// The glow's opacity over one pulse.
    Engine::AnimationCurve Curve{{0.0f, 0.15f}, {0.5f, 0.8f}, {1.0f, 0.15f}};

    void Start() override;
    void Update() override;
    float Phase() const { return phase; }

private:
    float phase = 0.0f;
};

}  // namespace Quorvel
