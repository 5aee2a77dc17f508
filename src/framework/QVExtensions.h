#pragma once
// Shared helpers of the game's rules: text formats for times, levels, counts
// and percentages; chance rolls and random picks on the runtime's seeded
// generator; vector, angle and colour conversions; applying a stored
// placement; stopping a routine. Every subsystem uses these, no private copies.

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "types/ELayer.h"

namespace Quorvel::Engine {
class Component;
class Transform;
}  // namespace Quorvel::Engine

namespace Quorvel {

class QVExtensions {
public:
    QVExtensions() = delete;

    // Colours and layers.
    static Engine::Color Opacity(Engine::Color color, float alpha) { return color.WithAlpha(alpha); }
    /// The engine's physics-layer index of a layer. The project's layer table
    /// (content/physics.json) numbers the layers exactly as ELayer does.
    static int ToIndex(ELayer layer) { return static_cast<int>(layer); }

    /// Stops the routine on `owner` when the handle is set, and clears it.
    static void Stop(Engine::Component& owner, Engine::RoutineHandle& handle);

    // Texts.
    /// The decimal level below `maxLevel`, else "MAX".
    static std::string ToAbilityLevelString(int level, int maxLevel);
    static std::string ToItemLevelString(int level, int maxLevel);
    /// "mm:ss.fff" from the span's minutes, seconds and milliseconds components
    /// (hours and days are dropped); a negative span gives "00:00.000".
    static std::string ToTimerString(Engine::TimeSpan span);
    /// "mm:ss"; a negative span gives "00:00".
    static std::string ToMMSS(Engine::TimeSpan span);
    /// "hh:mm" from the hours and minutes components; a negative span gives "00:00".
    static std::string ToHHMM(Engine::TimeSpan span);
    /// "" for 0 or less, "+9999" above 9999, else the count.
    static std::string ToItemCountString(int count);
    /// "" for 0 or less, "+9999" above 9999, else "+" and the count.
    static std::string ToItemCounterString(int count);
    /// A fraction as a percentage with one decimal: 0.125 gives "12.5"; at
    /// least 1 gives "100", nothing above 0 gives "0.0"; "%" appended on request.
    static std::string ToPercentClamped(float value, bool addPercent);
    /// A whole number with thousands separators: 1234567 gives "1,234,567".
    static std::string ToGroupedNumber(long long value);
    /// Tenths as a decimal text: 15 gives "1.5" (meant for non-negative values).
    static std::string ToShiftedDecimalString(int value);

    // Randomness (the runtime's seeded generator).
    /// True when a uniform random number in [0, 1] is below `value01`.
    static bool IsHit(float value01);
    /// A uniformly random index in [0, count); count must be positive.
    static int RandomIndex(int count);
    /// A uniformly random element, removed from the list when `removePicked`; nothing for an empty list.
    template <class T>
    static std::optional<T> Pick(std::vector<T>& list, bool removePicked) {
        if (list.empty()) return std::nullopt;
        const int index = RandomIndex(static_cast<int>(list.size()));
        T picked = list[static_cast<std::size_t>(index)];
        if (removePicked) list.erase(list.begin() + index);
        return picked;
    }
    /// A uniformly random element; nothing for an empty array.
    template <class T>
    static std::optional<T> Pick(std::span<const T> array) {
        if (array.empty()) return std::nullopt;
        return array[static_cast<std::size_t>(RandomIndex(static_cast<int>(array.size())))];
    }
    template <class T>
    static std::optional<T> Pick(const std::vector<T>& array) {
        return Pick(std::span<const T>(array));
    }

    // Vectors and angles.
    /// The unit vector at `turns` of a full turn: (cos, sin) of turns x 2 pi.
    static Engine::Vec2 ToDirection(float turns);
    static Engine::Vec2 ToVec2(Engine::Vec3 v) { return {v.x, v.y}; }
    static Engine::Vec3 ToDepthZero(Engine::Vec3 v) { return {v.x, v.y, 0.0f}; }

    /// Local position (x, y, 0), local Euler angles in degrees, local scale (sx, sy, 1).
    static void SetTransformBy(Engine::Transform& transform, Engine::Vec2 localPosition, Engine::Vec3 localRotation,
                               Engine::Vec2 localScale);
    /// The same from a stored placement with LocalPosition, LocalRotation and LocalScale members.
    template <class Stored>
    static void SetTransformBy(Engine::Transform& transform, const Stored& stored) {
        SetTransformBy(transform, stored.LocalPosition, stored.LocalRotation, stored.LocalScale);
    }
};

}  // namespace Quorvel
