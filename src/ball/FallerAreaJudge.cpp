/*
 * Raises a flag and starts a fading flash when a ball enters; SetFalse lowers the flag again.
 * Awake has to record the line's alpha before any flash changes it, because the fade ends there.
 */
#include "ball/FallerAreaJudge.h"

#include "ball/BallLayers.h"
#include "framework/RoutineStop.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"

namespace Quorvel {

void FallerAreaJudge::Awake() {
    if (const Engine::SpriteRenderer* line = Blinker.Get()) restAlpha = line->Tint.a;
}

void FallerAreaJudge::OnTriggerEnter(Engine::Collider2D& other) {
    if (!BallLayers::IsBall(other.Owner().Layer())) return;
    IsBallInArea = true;
    Flash();
}

void FallerAreaJudge::Flash() {
    if (!Blinker) return;
    // Stops a running flash so that two routines never drive the alpha together.
    RoutineStop::Stop(*this, flashing);
    flashing = StartRoutine(Flashing());
}

Engine::Routine FallerAreaJudge::Flashing() {
    // Real time: the flash reads the same under the catch-zone slow motion.
    for (float t = 0.0f; t < FlashDuration; t += Engine::Time::UnscaledDeltaTime()) {
        // With a resting alpha of 0.2, t = 0.175 is half way and gives 0.6.
        if (Engine::SpriteRenderer* line = Blinker.Get())
            line->Tint.a = Engine::Mathf::Lerp(1.0f, restAlpha, t / FlashDuration);
        co_await Engine::Wait::NextFrame();
    }
    // The loop ends before the ratio reaches 1, so the exact value is written here.
    if (Engine::SpriteRenderer* line = Blinker.Get()) line->Tint.a = restAlpha;
    flashing.Reset();
}

}  // namespace Quorvel
