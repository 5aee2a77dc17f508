/*
 * Splits off the sign, then cuts the magnitude's milliseconds down to one digit without rounding,
 * so 2.59 s gives "2.5".
 */
#include "balance/ValueText.h"

namespace Quorvel::ValueText {

std::string ToDurationString(Engine::TimeSpan duration) {
    bool negative = duration < Engine::TimeSpan::Zero();
    Engine::TimeSpan magnitude = negative ? -duration : duration;
    std::string text = std::to_string(magnitude.Seconds()) + "." + std::to_string(magnitude.Milliseconds() / 100);
    return negative ? "-" + text : text;
}

}  // namespace Quorvel::ValueText
