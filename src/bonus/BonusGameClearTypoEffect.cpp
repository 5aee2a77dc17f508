/*
 * Animates the banner in a routine: Show drops a run in progress and starts a new one, and Play
 * sets scale, position and alpha from three curves each frame until the time is up.
 */
#include "bonus/BonusGameClearTypoEffect.h"

#include "framework/RoutineStop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace Quorvel {

void BonusGameClearTypoEffect::Show() {
    if (!renderer) renderer = Engine::Ref<Engine::Renderer>(GetComponent<Engine::Renderer>());
    // Play leaves the object inactive at its end, so each showing has to switch it on again.
    Owner().SetActive(true);
    RoutineStop::Stop(*this, playing);
    playing = StartRoutine(Play());
}

Engine::Routine BonusGameClearTypoEffect::Play() {
    Engine::Transform& t = GetTransform();
    for (float f = 0.0f; f < 1.0f; f += Engine::Time::DeltaTime() / Duration) {
        const float s = Engine::Mathf::Lerp(0.0f, 1.0f, ScaleCurve.Evaluate(f));
        t.SetLocalScale({s, s, 1.0f});
        t.SetLocalPosition(Engine::Mathf::Lerp(StartPosition, EndPosition, FloatCurve.Evaluate(f)));
        if (Engine::Renderer* r = renderer.Get())
            r->Tint = r->Tint.WithAlpha(Engine::Mathf::Lerp(0.0f, 1.0f, AlphaCurve.Evaluate(f)));
        co_await Engine::Wait::NextFrame();
    }
    Owner().SetActive(false);
}

}  // namespace Quorvel
