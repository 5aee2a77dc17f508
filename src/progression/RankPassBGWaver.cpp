/*
 * Moves a set of waves along one line in a loop, all driven by a single phase kept in [0, 1).
 */
#include "progression/RankPassBGWaver.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"

namespace Quorvel {

void RankPassBGWaver::Update() {
    if (LoopDuration <= 0.0f || Waves.empty()) return;
    phase += Engine::Time::DeltaTime() / LoopDuration;
    phase -= std::floor(phase);
    const float step = 1.0f / static_cast<float>(Waves.size());
    for (std::size_t i = 0; i < Waves.size(); ++i) {
        Engine::RectTransform* wave = Waves[i].Get();
        if (!wave) continue;
        // With four waves the step is 0.25: at phase 0.9 the second wave gets 1.15, wrapped to
        // 0.15.
        float p = phase + step * static_cast<float>(i);
        p -= std::floor(p);
        wave->AnchoredPosition = StartPosition + (LoopEndPosition - StartPosition) * Curve.Evaluate(p);
    }
}

}  // namespace Quorvel
