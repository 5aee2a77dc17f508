#pragma once
// Breathing glow on a chapter frame: the image's opacity follows Curve between
// MinAlpha and MaxAlpha, one cycle every Duration seconds.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/ui/Image.h"

namespace Quorvel {

class ChapterFrameGlower : public Engine::Component {
public:
    Engine::AnimationCurve Curve{{0.0f, 0.0f, 0.0f, 2.0f}, {0.5f, 1.0f}, {1.0f, 0.0f, -2.0f, 0.0f}};
    float Duration = 3.0f;
    float MaxAlpha = 1.0f;
    float MinAlpha = 0.6f;
    /// The image that glows; the Image on this object when unset.
    Engine::Ref<Engine::Image> Target;

    void Update() override;
    float Phase() const { return frac; }

protected:
    /// Advances the phase by `dt` and applies the opacity; returns the image.
    Engine::Image* Step(float dt);

private:
    float frac = 0.0f;
};

}  // namespace Quorvel
