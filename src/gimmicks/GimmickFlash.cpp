/*
 * Shows a sprite briefly and fades it with a routine that runs frame by frame.
 */
#include "gimmicks/GimmickFlash.h"

#include "platform/core/Time.h"

namespace Quorvel {

using namespace Engine;

namespace {
// Opacity lost per second: a flash lasts half a second.
constexpr float FadeSpeed = 2.0f;
}  // namespace

void GimmickFlash::OnEnable() {
    if (Renderer) Renderer->Visible = false;
}

void GimmickFlash::Flash() {
    if (!Renderer) return;
    // An earlier fade must end first, or two routines would write the opacity and the older one
    // would hide the new flash early.
    StopRoutine(lightning);
    Renderer->Visible = true;
    SetAlpha(1.0f);
    lightning = StartRoutine(Fade());
}

void GimmickFlash::SetAlpha(float alpha) {
    if (Renderer) Renderer->Tint.a = Mathf::Clamp01(alpha);
}

Routine GimmickFlash::Fade() {
    float alpha = 1.0f;
    while (alpha > 0.0f) {
        co_await Wait::NextFrame();
        // At 60 frames a second each step takes about 0.033, so 30 steps reach 0; SetAlpha clamps
        // an overshoot.
        alpha -= FadeSpeed * Time::DeltaTime();
        SetAlpha(alpha);
    }
    if (Renderer) Renderer->Visible = false;
}

}  // namespace Quorvel
