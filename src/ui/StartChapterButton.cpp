/*
 * The padlock and glow objects hold the state themselves: the setters switch their active flags
 * and IsLocked and IsSelected read them back, so an unset reference reads as unlocked or
 * unselected. The shake is a routine that tilts the padlock about z, and its handle lets a new
 * shake replace a running one.
 */
#include "ui/StartChapterButton.h"

#include "events/GameEvents.h"
#include "events/UIEvent.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace Quorvel {

void StartChapterButton::Awake() {
    Engine::Button* button = ClickTarget.Get();
    if (!button) button = GetComponent<Engine::Button>();
    if (button) button->OnClick.AddListener(this, &StartChapterButton::OnClick);
}

void StartChapterButton::OnClick() {
    Events().UI.OnClickStartChapterButton.Invoke(Chapter);
}

void StartChapterButton::SetOpen() {
    if (PadlockElement* padlock = Padlock.Get()) padlock->Owner().SetActive(false);
}

void StartChapterButton::SetClose() {
    if (PadlockElement* padlock = Padlock.Get()) padlock->Owner().SetActive(true);
}

bool StartChapterButton::IsLocked() const {
    const PadlockElement* padlock = Padlock.Get();
    return padlock && padlock->Owner().ActiveSelf();
}

void StartChapterButton::SetSelected() {
    if (Engine::GameObject* glow = Glow.Get()) glow->SetActive(true);
}

void StartChapterButton::SetDeselected() {
    if (Engine::GameObject* glow = Glow.Get()) glow->SetActive(false);
}

bool StartChapterButton::IsSelected() const {
    const Engine::GameObject* glow = Glow.Get();
    return glow && glow->ActiveSelf();
}

void StartChapterButton::ShakePadLock() {
    StopRoutine(shaking);
    PadlockElement* padlock = Padlock.Get();
    if (!padlock || !padlock->Owner().ActiveInHierarchy()) return;
    shaking = StartRoutine(Shaking());
}

void StartChapterButton::OnDisable() {
    // A stopped routine does not reach its own reset at the end, so the padlock is put upright
    // here.
    StopAllRoutines();
    if (PadlockElement* padlock = Padlock.Get()) padlock->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
}

Engine::Routine StartChapterButton::Shaking() {
    for (float t = 0.0f; t < ShakeSeconds;) {
        // Time advances before the curve is read: at 0.25 s the curve gives -0.9, a tilt of -9
        // degrees. The last step can pass ShakeSeconds, hence the explicit reset after the loop.
        t += Engine::Time::DeltaTime();
        if (PadlockElement* padlock = Padlock.Get()) {
            padlock->GetTransform().SetLocalEulerAngles(
                {0.0f, 0.0f, ShakeCurve.Evaluate(t / ShakeSeconds) * ShakeDegrees});
        }
        co_await Engine::Wait::NextFrame();
    }
    if (PadlockElement* padlock = Padlock.Get()) padlock->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
}

}  // namespace Quorvel
