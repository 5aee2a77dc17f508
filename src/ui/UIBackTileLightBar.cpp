/*
 * Drives the light bar with one endless routine, Sweep, which Play starts and OnDisable stops.
 * Rect finds the rectangle to move and is asked again at each use, so a missing one skips the move
 * without ending the loop.
 */
#include "ui/UIBackTileLightBar.h"

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"

namespace Quorvel {

Engine::RectTransform* UIBackTileLightBar::Rect() {
    if (!Target) Target = Engine::Ref<Engine::RectTransform>(GetComponent<Engine::RectTransform>());
    return Target.Get();
}

void UIBackTileLightBar::Play() {
    // Without this a second Play would leave two sweeps moving the same rectangle.
    StopRoutine(sweep);
    if (Engine::RectTransform* r = Rect()) r->AnchoredPosition = StartPosition;
    sweep = StartRoutine(Sweep());
}

Engine::Routine UIBackTileLightBar::Sweep() {
    // Waited once per Play, not once per lap.
    co_await Engine::Wait::Seconds(StartDelay);
    while (true) {
        float elapsed = 0.0f;
        while (true) {
            // A duration of zero or less goes straight to the end position and avoids the
            // division.
            const float t = MoveDuration > 0.0f ? Engine::Mathf::Clamp01(elapsed / MoveDuration) : 1.0f;
            if (Engine::RectTransform* r = Rect()) {
                r->AnchoredPosition = {Engine::Mathf::SmoothStep(StartPosition.x, EndPosition.x, t),
                                       Engine::Mathf::SmoothStep(StartPosition.y, EndPosition.y, t)};
            }
            if (t >= 1.0f) break;
            co_await Engine::Wait::NextFrame();
            elapsed += Engine::Time::DeltaTime();
        }
        co_await Engine::Wait::Seconds(WaitDuration);
        if (Engine::RectTransform* r = Rect()) r->AnchoredPosition = StartPosition;
    }
}

}  // namespace Quorvel
