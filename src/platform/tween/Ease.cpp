/*
 * Evaluates easing curves as closed formulas chosen by a switch on the enum, after clamping time.
 * The families share a pattern: the out form is the in form mirrored as 1 - f(1 - t), and the
 * in-out form joins two half-size copies at t = 0.5. A name table indexed by the enum's numeric
 * value serves conversion to and from text.
 */
#include "platform/tween/Ease.h"

#include <array>
#include <cmath>

#include "platform/core/Math.h"

namespace Quorvel::Engine {

namespace {
// Sets how far the Back eases overshoot: with this value InBack dips to about -0.1 near t = 0.42.
constexpr float BackOvershoot = 1.70158f;
// Length of one swing in normalised time; 0.3 gives a little over three swings per run.
constexpr float ElasticPeriod = 0.3f;

// Four parabolic arcs that touch 1 where they meet. Since n is d squared, the first reaches
// exactly 1 at t = 1/d. Each later arc shifts t to its own lowest point and adds that point's
// height: t = 0.5 lies in the second arc and gives 0.015625 + 0.75 = 0.765625.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float OutElastic(float t) {
    // The formula gives about 1.0005 at t = 1, so the ends are returned exactly.
    if (t <= 0.0f || t >= 1.0f) return t;
    // A quarter-period shift puts the sine at -1 when t = 0, which cancels the + 1 and starts the
    // curve at 0.
    constexpr float s = ElasticPeriod / 4.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * (2.0f * Pi) / ElasticPeriod) + 1.0f;
}

float Power(float t, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

float InPow(float t, int n) {
    return Power(t, n);
}
float OutPow(float t, int n) {
    return 1.0f - Power(1.0f - t, n);
}
// The second half mirrors the first and both give 0.5 at the middle. For n = 2, t = 0.25 gives
// 0.125 and t = 0.75 gives 0.875.
float InOutPow(float t, int n) {
    return t < 0.5f ? 0.5f * Power(2.0f * t, n) : 1.0f - 0.5f * Power(2.0f - 2.0f * t, n);
}

// Entries must follow the order of the enum, because ParseEase and EaseName convert between index
// and value directly. An entry missing from the list would leave an empty name at the end and
// shift those after the gap.
constexpr std::array<std::string_view, static_cast<std::size_t>(Ease::Count)> Names = {
    "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",     "OutQuad",   "InOutQuad",  "InCubic",
    "OutCubic",  "InOutCubic", "InQuart",    "OutQuart",     "InOutQuart", "InQuint",   "OutQuint",   "InOutQuint",
    "InExpo",    "OutExpo",    "InOutExpo",  "InCirc",       "OutCirc",    "InOutCirc", "InBack",     "OutBack",
    "InOutBack", "InElastic",  "OutElastic", "InOutElastic", "InBounce",   "OutBounce", "InOutBounce"};
}  // namespace

float EaseEvaluate(Ease ease, float t) {
    // The clamp also keeps the square roots of the Circ eases from getting negative arguments.
    t = Mathf::Clamp01(t);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * Pi * 0.5f);
        case Ease::OutSine:
            return std::sin(t * Pi * 0.5f);
        case Ease::InOutSine:
            return 0.5f * (1.0f - std::cos(Pi * t));
        case Ease::InQuad:
            return InPow(t, 2);
        case Ease::OutQuad:
            return OutPow(t, 2);
        case Ease::InOutQuad:
            return InOutPow(t, 2);
        case Ease::InCubic:
            return InPow(t, 3);
        case Ease::OutCubic:
            return OutPow(t, 3);
        case Ease::InOutCubic:
            return InOutPow(t, 3);
        case Ease::InQuart:
            return InPow(t, 4);
        case Ease::OutQuart:
            return OutPow(t, 4);
        case Ease::InOutQuart:
            return InOutPow(t, 4);
        case Ease::InQuint:
            return InPow(t, 5);
        case Ease::OutQuint:
            return OutPow(t, 5);
        case Ease::InOutQuint:
            return InOutPow(t, 5);
        // The exponential eases are exact at the ends rather than 2^-10 away.
        case Ease::InExpo:
            return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo:
            return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            if (t <= 0.0f || t >= 1.0f) return t;
            // The exponent runs from -10 to 0 over the first half, so both halves meet at 0.5; t =
            // 0.25 gives 0.5 * 2^-5 = 0.015625.
            return t < 0.5f ? 0.5f * std::pow(2.0f, 20.0f * t - 10.0f)
                            : 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f ? 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t))
                            : 0.5f * (std::sqrt(1.0f - (2.0f * t - 2.0f) * (2.0f * t - 2.0f)) + 1.0f);
        case Ease::InBack:
            return t * t * ((BackOvershoot + 1.0f) * t - BackOvershoot);
        case Ease::OutBack: {
            // u runs from -1 to 0, which turns the InBack polynomial into its mirror image ending
            // at 1.
            const float u = t - 1.0f;
            return u * u * ((BackOvershoot + 1.0f) * u + BackOvershoot) + 1.0f;
        }
        case Ease::InOutBack: {
            // Each half is scaled by 0.5, which would halve the overshoot; the larger factor
            // brings it back to about 0.1.
            constexpr float s = BackOvershoot * 1.525f;
            const float u = 2.0f * t;
            if (u < 1.0f) return 0.5f * (u * u * ((s + 1.0f) * u - s));
            const float v = u - 2.0f;
            return 0.5f * (v * v * ((s + 1.0f) * v + s) + 2.0f);
        }
        case Ease::InElastic:
            return 1.0f - OutElastic(1.0f - t);
        case Ease::OutElastic:
            return OutElastic(t);
        case Ease::InOutElastic:
            return t < 0.5f ? 0.5f * (1.0f - OutElastic(1.0f - 2.0f * t)) : 0.5f * (OutElastic(2.0f * t - 1.0f) + 1.0f);
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t)) : 0.5f * (OutBounce(2.0f * t - 1.0f) + 1.0f);
        // Count, like a value outside the enum, ends up linear.
        case Ease::Count:
            break;
    }
    return t;
}

// Matching is exact and case-sensitive. On failure out is left untouched, so a caller can preset a
// fallback.
bool ParseEase(std::string_view name, Ease& out) {
    for (std::size_t i = 0; i < Names.size(); ++i) {
        if (Names[i] == name) {
            out = static_cast<Ease>(i);
            return true;
        }
    }
    return false;
}

std::string_view EaseName(Ease ease) {
    const auto i = static_cast<std::size_t>(ease);
    // The unsigned cast turns a negative value into a huge index, so this one test covers both
    // ends.
    return i < Names.size() ? Names[i] : std::string_view("Unknown");
}

}  // namespace Quorvel::Engine
