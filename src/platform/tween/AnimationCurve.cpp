/*
 * Builds key lists ordered by time and samples them. Evaluate finds its segment by binary search,
 * so it relies on that order, which the constructors establish by sorting and AddKey keeps by
 * inserting in place. FromJson gathers the valid keys and passes them through the sorting
 * constructor, so its input may be in any order.
 */
#include "platform/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace Quorvel::Engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> k) : keys(k) {
    Sort();
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> k) : keys(std::move(k)) {
    Sort();
}

// Stable, so keys with equal times keep their given order; two keys at one time form a jump from
// the first value to the second.
void AnimationCurve::Sort() {
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // With both tangents equal to the chord's slope, the cubic reduces to a line. From (0, 1) to
    // (2, 5) the slope is 2 and Evaluate(1) gives 3. Equal times use slope 0 to avoid dividing by
    // zero.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve{{t0, v0, slope, slope}, {t1, v1, slope, slope}};
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve{{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}};
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve{{t0, value, 0.0f, 0.0f}, {t1, value, 0.0f, 0.0f}};
}

void AnimationCurve::AddKey(Keyframe key) {
    // Inserts after existing keys of the same time, the order the stable sort would give.
    auto at =
        std::upper_bound(keys.begin(), keys.end(), key.time, [](float t, const Keyframe& k) { return t < k.time; });
    keys.insert(at, key);
}

float AnimationCurve::Evaluate(float t) const {
    if (keys.empty()) return 0.0f;
    // These two exits leave t strictly between the first and last key, so the search below finds
    // neither begin() nor end(), and hi - 1 is valid.
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // First key strictly after t; the segment is [hi - 1, hi].
    auto hi = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
    const Keyframe& a = *(hi - 1);
    const Keyframe& b = *hi;
    const float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    // Must precede the blend: an infinite slope times a zero weight is NaN. Only the two slopes
    // facing this segment matter.
    if (!std::isfinite(a.outSlope) || !std::isfinite(b.inSlope)) return a.value;
    const float s = (t - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Hermite weights for start value, start slope, end value and end slope. At s = 0.5 they are
    // 0.5, 0.125, 0.5 and -0.125. Slopes are per unit of time while s runs from 0 to 1, hence the
    // factor span.
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.outSlope + h01 * b.value + h11 * span * b.inSlope;
}

std::optional<AnimationCurve> AnimationCurve::FromJson(const nlohmann::json& j, std::string_view where) {
    if (!j.is_array()) {
        Log::Error("Tween", "{}: a curve must be an array of keys", where);
        return std::nullopt;
    }
    std::vector<Keyframe> out;
    for (std::size_t i = 0; i < j.size(); ++i) {
        const auto& e = j[i];
        Keyframe k;
        bool ok = true;
        // Only ever clears ok, so one non-numeric component rejects the whole key.
        auto num = [&](const nlohmann::json& v, float& dst) {
            if (v.is_number())
                dst = v.get<float>();
            else
                ok = false;
        };
        // Omitted slopes keep the Keyframe default of 0: [0.5, 1] is a key with flat tangents.
        if (e.is_array() && e.size() >= 2 && e.size() <= 4) {
            num(e[0], k.time);
            num(e[1], k.value);
            if (e.size() > 2) num(e[2], k.inSlope);
            if (e.size() > 3) num(e[3], k.outSlope);
        } else if (e.is_object() && e.contains("time") && e.contains("value")) {
            num(e["time"], k.time);
            num(e["value"], k.value);
            if (e.contains("in")) num(e["in"], k.inSlope);
            if (e.contains("out")) num(e["out"], k.outSlope);
        } else {
            ok = false;
        }
        if (!ok) {
            // The index i counts input entries, so it stays right even after earlier ones were
            // skipped.
            Log::Error("Tween", "{}[{}]: a key is [time, value, inSlope?, outSlope?] of numbers; skipped", where, i);
            continue;
        }
        out.push_back(k);
    }
    if (out.empty()) {
        Log::Error("Tween", "{}: the curve has no usable key", where);
        return std::nullopt;
    }
    return AnimationCurve(std::move(out));
}

}  // namespace Quorvel::Engine
