/*
 * Advances a phase each frame and turns it into the image's opacity.
 */
#include "ui/ChapterFrameGlower.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace Quorvel {

Engine::Image* ChapterFrameGlower::Step(float dt) {
    frac += dt / Duration;
    // Wraps to exactly 0, dropping any overshoot; with Duration 3, a 0.03 s frame adds 0.01.
    if (frac >= 1.0f) frac = 0.0f;
    Engine::Image* image = Target.Get();
    if (!image) image = GetComponent<Engine::Image>();
    if (image) image->Tint.a = Engine::Mathf::Lerp(MinAlpha, MaxAlpha, Curve.Evaluate(frac));
    return image;
}

void ChapterFrameGlower::Update() {
    Step(Engine::Time::DeltaTime());
}

}  // namespace Quorvel
