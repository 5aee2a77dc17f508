/*
 * Gives each glow image a random turn once, then drives all their opacities from one shared phase
 * that runs from 0 to 1.
 */
#include "progression/RankPassLaurelGlow.h"

#include <cmath>

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"

namespace Quorvel {

void RankPassLaurelGlow::Start() {
    for (const auto& ref : Glows)
        if (Engine::Image* glow = ref.Get())
            glow->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, Engine::Random::StaticRange(0.0f, 360.0f)});
}

void RankPassLaurelGlow::Update() {
    if (GlowDuration <= 0.0f) return;
    phase += Engine::Time::DeltaTime() / GlowDuration;
    phase -= std::floor(phase);
    for (std::size_t i = 0; i < Glows.size(); ++i) {
        Engine::Image* glow = Glows[i].Get();
        if (!glow) continue;
        float p = phase - static_cast<float>(i) / 12.0f;
        // Taking off the floor also wraps negative values: at phase 0.05 the image at index 3 gets
        // -0.2, which becomes 0.8.
        p -= std::floor(p);
        glow->Tint.a = Curve.Evaluate(p);
    }
}

}  // namespace Quorvel
