#pragma once
// Display texts of balance values (upgrade screens, item descriptions). No
// unit sign is added: callers append "%" or "s" where their layout wants one.

#include <string>

#include "platform/core/DateTime.h"

namespace Quorvel::ValueText {

/// A rate as a percent with one decimal: n = round(rate x 1000) (halves to even); n >= 1000 gives "100",
/// n <= 0 gives "0.0", otherwise "n/10.n%10" (0.125 gives "12.5").
std::string ToPercentClamped(float rate);

/// An integer in tenths as a decimal: 35 gives "3.5", -15 gives "-1.5".
std::string ToShiftedDecimalString(int tenths);

/// A duration as its seconds component (0-59), a point and its tenths of a second: 2.5 s gives "2.5",
/// 75 s gives "15.0". A negative duration is shown with a leading minus sign.
std::string ToDurationString(Engine::TimeSpan duration);

}  // namespace Quorvel::ValueText
