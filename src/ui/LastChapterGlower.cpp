/*
 * Cycles an image's tint through the colour wheel, one frame at a time, on the image that Step
 * returns.
 */
#include "ui/LastChapterGlower.h"

#include <cmath>

#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace Quorvel {

void LastChapterGlower::Awake() {
    hue = Engine::Random::StaticValue();
    // Keeps hue in [0, 1); 1 is the same colour as 0.
    if (hue >= 1.0f) hue = 0.0f;
}

void LastChapterGlower::Update() {
    const float dt = Engine::Time::DeltaTime();
    Engine::Image* image = Step(dt);
    hue += dt / otherLoopDuration;
    if (hue >= 1.0f) hue -= 1.0f;
    // Checked only after hue has advanced, so the cycle runs on while there is no image.
    if (!image) return;
    const Engine::Color c = FromHSV(hue, 0.5f, 1.0f);
    image->Tint = {c.r, c.g, c.b, image->Tint.a};
}

// Each sixth of the wheel blends one channel between p and v: h = 0.5, s = 0.5, v = 1 gives sector
// 3, f = 0 and (0.5, 1, 1), a pale cyan.
Engine::Color LastChapterGlower::FromHSV(float h, float s, float v) {
    const float scaled = (h - std::floor(h)) * 6.0f;
    const int sector = static_cast<int>(scaled) % 6;
    const float f = scaled - std::floor(scaled);
    const float p = v * (1.0f - s), q = v * (1.0f - s * f), t = v * (1.0f - s * (1.0f - f));
    switch (sector) {
        case 0:
            return {v, t, p, 1.0f};
        case 1:
            return {q, v, p, 1.0f};
        case 2:
            return {p, v, t, 1.0f};
        case 3:
            return {p, q, v, 1.0f};
        case 4:
            return {t, p, v, 1.0f};
        default:
            return {v, p, q, 1.0f};
    }
}

}  // namespace Quorvel
