#pragma once
// The duration text of balance values (upgrade screens, item descriptions);
// percents and tenths use TextFormats. No unit sign is added: callers
// append "s" where their layout wants one.

#include <string>

#include "platform/core/DateTime.h"

namespace Quorvel::ValueText {

/// A duration as its seconds component (0-59), a point and its tenths of a second: 2.5 s gives "2.5",
/// 75 s gives "15.0". A negative duration is shown with a leading minus sign.
std::string ToDurationString(Engine::TimeSpan duration);

}  // namespace Quorvel::ValueText
