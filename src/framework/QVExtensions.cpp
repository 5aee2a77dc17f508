/*
 * Implements the shared helpers without any state of their own. The text helpers depend on their
 * arguments alone, and several turn out-of-range input into a fixed text. The random ones draw
 * from the current Runtime's generator, so each call shifts later rolls, while the placement and
 * routine helpers change the objects passed in.
 */
#include "framework/QVExtensions.h"

#include <fmt/format.h>

#include <cassert>
#include <cmath>
#include <cstdlib>

#include "platform/core/Component.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"

namespace Quorvel {

void QVExtensions::Stop(Engine::Component& owner, Engine::RoutineHandle& handle) {
    if (handle.IsEmpty()) return;
    owner.StopRoutine(handle);
    // Clears the caller's own handle, so a second call returns at the empty test.
    handle.Reset();
}

std::string QVExtensions::ToAbilityLevelString(int level, int maxLevel) {
    return level < maxLevel ? std::to_string(level) : "MAX";
}

std::string QVExtensions::ToItemLevelString(int level, int maxLevel) {
    return ToAbilityLevelString(level, maxLevel);
}

std::string QVExtensions::ToTimerString(Engine::TimeSpan span) {
    if (span < Engine::TimeSpan::Zero()) return "00:00.000";
    // The hours are dropped, not carried into the minutes: 1 h 2 min 3.004 s gives "02:03.004".
    return fmt::format("{:02}:{:02}.{:03}", span.Minutes(), span.Seconds(), span.Milliseconds());
}

std::string QVExtensions::ToMMSS(Engine::TimeSpan span) {
    if (span < Engine::TimeSpan::Zero()) return "00:00";
    return fmt::format("{:02}:{:02}", span.Minutes(), span.Seconds());
}

std::string QVExtensions::ToHHMM(Engine::TimeSpan span) {
    if (span < Engine::TimeSpan::Zero()) return "00:00";
    // Whole days are dropped as well, so 25 h 30 min reads "01:30".
    return fmt::format("{:02}:{:02}", span.Hours(), span.Minutes());
}

std::string QVExtensions::ToItemCountString(int count) {
    if (count <= 0) return {};
    if (count > 9999) return "+9999";
    return std::to_string(count);
}

std::string QVExtensions::ToItemCounterString(int count) {
    if (count <= 0) return {};
    if (count > 9999) return "+9999";
    return fmt::format("+{}", count);
}

std::string QVExtensions::ToGroupedNumber(long long value) {
    // Negating as unsigned keeps the lowest long long value valid, as its magnitude doesn't fit
    // the signed type.
    std::string digits =
        std::to_string(value < 0 ? -static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value));
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    if (value < 0) out += '-';
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever a multiple of three digits is left: in 1234567 before index 1
        // (six left) and index 4 (three left).
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::string QVExtensions::ToPercentClamped(float value, bool addPercent) {
    // Single-precision product, rounded half to even.
    const float thousandths = value * 1000.0f;
    std::string text;
    // Infinity gives "100"; negative infinity and NaN both give "0.0", since NaN fails the
    // comparison.
    if (!std::isfinite(thousandths)) {
        text = thousandths > 0.0f ? "100" : "0.0";
    } else {
        // The clamp keeps the value within int range before it is rounded.
        const int n = Engine::Mathf::RoundToInt(std::fmax(std::fmin(thousandths, 1.0e6f), -1.0e6f));
        // Tested after rounding, so 0.9996 becomes 1000 and reads "100", not "100.0".
        if (n >= 1000) {
            text = "100";
        } else if (n <= 0) {
            text = "0.0";
        } else {
            // 0.125 arrives here as 125: 125 / 10 is 12 and 125 % 10 is 5, giving "12.5".
            text = fmt::format("{}.{}", n / 10, n % 10);
        }
    }
    if (addPercent) text += '%';
    return text;
}

// Widening before taking the magnitude covers the lowest int too. The separate sign also keeps -5
// as "-0.5", where the whole part is 0.
std::string QVExtensions::ToShiftedDecimalString(int value) {
    // The sign is written once, in front: -15 reads "-1.5", not "-1.-5".
    const long long magnitude = std::llabs(static_cast<long long>(value));
    return fmt::format("{}{}.{}", value < 0 ? "-" : "", magnitude / 10, magnitude % 10);
}

bool QVExtensions::IsHit(float value01) {
    return Engine::Runtime::Current().Rng().Value() < value01;
}

int QVExtensions::RandomIndex(int count) {
    // The assert is compiled out under NDEBUG, so callers must rule out zero themselves, as Pick
    // does with its empty test.
    assert(count > 0 && "QVExtensions::RandomIndex needs a positive count");
    return Engine::Runtime::Current().Rng().Range(0, count);
}

Engine::Vec2 QVExtensions::ToDirection(float turns) {
    const float radians = turns * 2.0f * Engine::Pi;
    return {std::cos(radians), std::sin(radians)};
}

void QVExtensions::SetTransformBy(Engine::Transform& transform, Engine::Vec2 localPosition, Engine::Vec3 localRotation,
                                  Engine::Vec2 localScale) {
    transform.SetLocalPosition({localPosition.x, localPosition.y, 0.0f});
    transform.SetLocalEulerAngles(localRotation);
    transform.SetLocalScale({localScale.x, localScale.y, 1.0f});
}

}  // namespace Quorvel
