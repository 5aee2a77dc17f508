/*
 * Switches between a closed look and an opening animation that runs as a routine over several
 * frames. Open resets the look through Close and replaces a routine still running, so two never
 * move the same pictures.
 */
#include "ui/PadlockElement.h"

#include "events/AudioEvent.h"
#include "events/GameEvents.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace Quorvel {

void PadlockElement::Close() {
    if (Engine::GameObject* body = Body.Get()) body->SetActive(true);
    if (Engine::RectTransform* hook = Hook.Get()) {
        hook->Owner().SetActive(true);
        hook->AnchoredPosition = HookClosedPosition;
    }
    if (Engine::Image* opened = Opened.Get()) opened->Owner().SetActive(false);
}

void PadlockElement::Open() {
    Close();
    StopRoutine(opening);
    opening = StartRoutine(Opening());
}

void PadlockElement::OnDisable() {
    // The pictures stay as the stopped frame left them until the next Close or Open.
    StopRoutine(opening);
}

Engine::Routine PadlockElement::Opening() {
    Events().Audio.PlayUI.Invoke(EClip::Event_UnlockPadlock);
    for (float t = 0.0f; t < 1.0f;) {
        t += Engine::Time::DeltaTime() / HookRiseSeconds;
        if (Engine::RectTransform* hook = Hook.Get()) {
            // Capping the time at 1 makes the last frame land on the curve's end. A curve value of
            // 0.5 puts the hook at y = -35, halfway from -70 to 0.
            const float k = OpenCurve.Evaluate(t >= 1.0f ? 1.0f : t);
            hook->AnchoredPosition = HookClosedPosition + (Engine::Vec2{0.0f, 0.0f} - HookClosedPosition) * k;
        }
        co_await Engine::Wait::NextFrame();
    }
    if (Engine::GameObject* body = Body.Get()) body->SetActive(false);
    if (Engine::RectTransform* hook = Hook.Get()) hook->Owner().SetActive(false);
    Engine::Image* opened = Opened.Get();
    if (!opened) co_return;
    opened->Owner().SetActive(true);
    // Brings back full alpha, which an earlier fade may have left at 0.
    opened->Tint = Engine::Color::White();
    co_await Engine::Wait::Seconds(OpenedHoldSeconds);
    for (float t = 0.0f; t < 1.0f;) {
        t += Engine::Time::DeltaTime() / OpenedFadeSeconds;
        // The image is fetched again after each wait, in case it is gone by then.
        if (Engine::Image* image = Opened.Get()) image->Tint.a = 1.0f - (t > 1.0f ? 1.0f : t);
        co_await Engine::Wait::NextFrame();
    }
    if (Engine::Image* image = Opened.Get()) image->Owner().SetActive(false);
}

}  // namespace Quorvel
