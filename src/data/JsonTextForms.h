#pragma once
// Text forms of date-times and time spans inside save documents.
//
// Date-time: "yyyy-MM-dd HH:mm:ss" (24-hour clock, no zone, fraction of a
// second dropped). Time span, constant form: "[-][d.]hh:mm:ss[.fffffff]" with
// the days only when there are whole days and exactly seven fraction digits
// (100 ns units) only when there is a fraction. Readers are strict: text in
// any other form is rejected so a damaged value never loads as a wrong one.

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/DateTime.h"

namespace Quorvel {

std::string FormatSaveDateTime(const Engine::DateTime& value);
std::optional<Engine::DateTime> ParseSaveDateTime(std::string_view text);

std::string FormatSaveTimeSpan(const Engine::TimeSpan& value);
std::optional<Engine::TimeSpan> ParseSaveTimeSpan(std::string_view text);

}  // namespace Quorvel
