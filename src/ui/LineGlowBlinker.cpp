/*
 * Runs one fade routine at a time, so a new flash restarts the fade from full.
 */
#include "ui/LineGlowBlinker.h"

#include "platform/core/Math.h"
#include "platform/core/Time.h"

namespace Quorvel {

void LineGlowBlinker::SetOpacity(float a) {
    if (Glow) Glow->Tint.a = a;
}

void LineGlowBlinker::Flash() {
    StopRoutine(fading);
    fading = StartRoutine(Fade());
}

Engine::Routine LineGlowBlinker::Fade() {
    float f = 1.0f;
    while (f > 0.0f) {
        SetOpacity(f * f);
        co_await Engine::Wait::NextFrame();
        // A Duration of zero or less ends the fade after one frame.
        f -= Duration > 0.0f ? Engine::Time::DeltaTime() / Duration : 1.0f;
    }
    SetOpacity(0.0f);
}

}  // namespace Quorvel
