#include "progression/RankPassArrow.h"

#include <cmath>
#include <numbers>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"

namespace Quorvel {

void RankPassArrow::Awake() {
    if (!Target) Target = Engine::Ref<Engine::RectTransform>(GetComponent<Engine::RectTransform>());
}

void RankPassArrow::OnEnable() {
    // The hop is measured from where the layout put the marker.
    if (Engine::RectTransform* target = Target.Get(); target && !restKnown) {
        rest = target->AnchoredPosition;
        restKnown = true;
    }
}

void RankPassArrow::Update() {
    Engine::RectTransform* target = Target.Get();
    if (!target) return;
    if (!restKnown) OnEnable();
    const float dt = Engine::Time::DeltaTime();
    if (JumpDuration > 0.0f) {
        phase += dt / JumpDuration;
        phase -= std::floor(phase);
    }
    angle = std::fmod(angle + SpinSpeed * dt, 360.0f);
    target->AnchoredPosition = rest + Engine::Vec2{0.0f, JumpHeight * JumpCurve.Evaluate(phase)};
    const float width = std::cos(angle * std::numbers::pi_v<float> / 180.0f);
    // A card seen edge-on still shows a sliver, so the marker never vanishes.
    const float shown = std::copysign(std::max(0.08f, std::fabs(width)), width);
    target->GetTransform().SetLocalScale({shown, 1.0f, 1.0f});
}

}  // namespace Quorvel
