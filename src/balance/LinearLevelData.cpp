/*
 * Turns each kind's typed value into display text; LinearLevelData uses these functions both for
 * the value at a level and for the difference between two levels.
 */
#include "balance/LinearLevelData.h"

#include "balance/ValueText.h"
#include "framework/TextFormats.h"

namespace Quorvel {

std::string PercentKind::Text(Value v) {
    return TextFormats::ToPercentClamped(v, false);
}

std::string CountKind::Text(Value v) {
    return std::to_string(v);
}

std::string DurationKind::Text(Value v) {
    return ValueText::ToDurationString(v);
}

std::string TenthsKind::Text(Value v) {
    return TextFormats::ToShiftedDecimalString(v);
}

}  // namespace Quorvel
