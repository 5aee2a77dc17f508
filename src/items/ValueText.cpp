/*
 * Builds short decimal texts from whole tenths with integer division and remainder, so no digit
 * comes from float formatting.
 */
#include "items/ValueText.h"

#include <cmath>
#include <cstdlib>

namespace Quorvel::ValueText {

std::string ToPercentClamped(float rate) {
    // nearbyint follows the default rounding mode, which rounds halves to even.
    double n = std::nearbyint(static_cast<double>(rate) * 1000.0);
    // Testing the rounded n lets 0.9996, which rounds to 1000, give "100".
    if (n >= 1000.0) return "100";
    if (n <= 0.0) return "0.0";
    int tenths = static_cast<int>(n);
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::string ToShiftedDecimalString(int tenths) {
    // Widening first keeps the magnitude of the lowest int representable. The sign is added apart
    // because -5 / 10 is 0 and would lose it.
    long long magnitude = std::llabs(static_cast<long long>(tenths));
    std::string text = std::to_string(magnitude / 10) + "." + std::to_string(magnitude % 10);
    return tenths < 0 ? "-" + text : text;
}

std::string ToDurationString(Engine::TimeSpan duration) {
    bool negative = duration < Engine::TimeSpan::Zero();
    Engine::TimeSpan magnitude = negative ? -duration : duration;
    std::string text = std::to_string(magnitude.Seconds()) + "." + std::to_string(magnitude.Milliseconds() / 100);
    return negative ? "-" + text : text;
}

}  // namespace Quorvel::ValueText
