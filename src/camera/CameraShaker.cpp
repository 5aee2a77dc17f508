/*
 * Runs each shake as a routine that sets the target's local position to a new random offset every
 * frame, with the curve setting how far it may go, and returns it to the local origin when the
 * time is up.
 */
#include "camera/CameraShaker.h"

#include "data/Accessibility.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"

namespace Quorvel {

Engine::Transform& CameraShaker::Shaken() const {
    Engine::GameObject* target = TargetTransform.Get();
    return target ? target->GetTransform() : GetTransform();
}

void CameraShaker::Shake(bool shakeHorizotal, bool shakeVertical, float strength, float duration,
                         const Engine::AnimationCurve& curve, std::function<void()> onEnd) {
    // Stopping first keeps two routines from writing the same position; the stopped one never
    // reaches its onEnd.
    ForceStop();
    shaking = StartRoutine(Run(shakeHorizotal, shakeVertical, strength, duration, curve, std::move(onEnd)));
}

void CameraShaker::ForceStop() {
    if (shaking.IsRunning()) StopRoutine(shaking);
    shaking.Reset();
}

Engine::Routine CameraShaker::Run(bool horizontal, bool vertical, float strength, float duration,
                                  Engine::AnimationCurve curve, std::function<void()> onEnd) {
    Engine::Random& rng = Engine::Runtime::Current().Rng();
    // Reduced motion keeps the camera still. The shake still takes its time and its draws from the
    // generator, so the run plays out the same whichever the player chose.
    const float reach = Accessibility::ReducedMotion() ? 0.0f : 1.0f;
    float f = 0.0f;
    // A zero or negative duration skips the loop, so the division below never sees zero, and onEnd
    // still runs at once.
    while (duration > 0.0f && f < 1.0f) {
        const float k = curve.Evaluate(f);
        const float x = horizontal ? reach * k * rng.Range(-strength, strength) : 0.0f;
        const float y = vertical ? reach * k * rng.Range(-strength, strength) : 0.0f;
        Shaken().SetLocalPosition({x, y, 0.0f});
        co_await Engine::Wait::NextFrame();
        // With duration 0.5, a frame of 0.1 seconds adds 0.2.
        f += Engine::Time::UnscaledDeltaTime() / duration;
    }
    Shaken().SetLocalPosition({0.0f, 0.0f, 0.0f});
    if (onEnd) onEnd();
}

}  // namespace Quorvel
