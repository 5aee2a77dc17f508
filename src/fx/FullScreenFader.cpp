#include "fx/FullScreenFader.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"

namespace Quorvel {

namespace {
// The fraction is summed in float steps; this absorbs their rounding so a
// whole number of steps ends the fade.
constexpr float EndSlack = 1e-4f;
// A real-time wait resumes at the first frame at or past its length; waiting a
// hair less than one step keeps one step per frame at 60 frames per second.
constexpr double StepWait = FullScreenFader::StepSeconds * 0.999;
}  // namespace

void FullScreenFader::Awake() {
    if (!Group) Group = Engine::Ref<Engine::CanvasGroup>(GetComponent<Engine::CanvasGroup>());
    if (!Group) Engine::Log::Error("UI", "full-screen fader '{}' has no canvas group", Owner().Name());
}

void FullScreenFader::Start() {
    if (!IsFading()) Owner().SetActive(false);
}

void FullScreenFader::Begin() {
    Owner().SetActive(true);
    StopRoutine(fading);
}

void FullScreenFader::FadeOut(float duration, Callback next) {
    Begin();
    fading = StartRoutine(Morph(0.0f, 1.0f, duration, std::move(next), false));
}

void FullScreenFader::FadeIn(float duration, Callback next) {
    Begin();
    fading = StartRoutine(Morph(1.0f, 0.0f, duration, std::move(next), true));
}

Engine::Routine FullScreenFader::Morph(float from, float to, float duration, Callback next, bool deactivate) {
    steps = 0;
    float fraction = 0.0f;
    if (Group) Group->Alpha = from;
    const float increment = duration > 0.0f ? StepSeconds / duration : 1.0f;
    while (fraction < 1.0f - EndSlack) {
        co_await Engine::Wait::RealSeconds(StepWait);
        ++steps;
        fraction = std::min(1.0f, fraction + increment);
        if (Group) Group->Alpha = Engine::Mathf::Lerp(from, to, fraction);
    }
    if (Group) Group->Alpha = to;
    if (next) next();
    if (deactivate) Owner().SetActive(false);
}

}  // namespace Quorvel
