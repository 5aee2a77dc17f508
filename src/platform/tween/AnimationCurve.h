#pragma once
// A keyframed curve: keys {time, value, inSlope, outSlope}, evaluated by cubic
// Hermite interpolation between neighbouring keys and held flat outside them.
// A non-finite slope on either side of a segment makes it a step (the segment
// holds its first key's value), the usual encoding of "constant" keys.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Quorvel::Engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inSlope = 0.0f;
    float outSlope = 0.0f;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    /// Keys in any order; they are kept sorted by time.
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// A straight line through (t0, v0) and (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    /// Flat tangents at both ends: 3s^2 - 2s^3 between the two keys.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    /// A single value held everywhere (two keys spanning [t0, t1]).
    static AnimationCurve Constant(float t0, float t1, float value);

    /// 0 for a curve without keys; the key's value for a single key.
    float Evaluate(float t) const;

    void AddKey(Keyframe key);
    const std::vector<Keyframe>& Keys() const { return keys; }
    bool Empty() const { return keys.empty(); }

    /// Reads `[[time, value, inSlope?, outSlope?], ...]` or
    /// `[{"time":..,"value":..,"in":..,"out":..}, ...]`. Bad entries are logged
    /// with `where` and skipped; nullopt when nothing usable remains.
    static std::optional<AnimationCurve> FromJson(const nlohmann::json& j, std::string_view where);

private:
    void Sort();
    std::vector<Keyframe> keys;
};

}  // namespace Quorvel::Engine
