#pragma once
// Easing functions of normalised time. Every ease maps 0 to 0 and 1 to 1; the
// Back and Elastic families overshoot in between.

#include <string_view>

namespace Quorvel::Engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Count
};

/// The eased value of t; t is clamped to [0, 1].
float EaseEvaluate(Ease ease, float t);

/// "OutQuad" and the like; false when the name is unknown.
bool ParseEase(std::string_view name, Ease& out);
std::string_view EaseName(Ease ease);

}  // namespace Quorvel::Engine
