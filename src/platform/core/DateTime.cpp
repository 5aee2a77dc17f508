/*
 * Converts calendar fields to 100 ns ticks and back, and derives the device's current time from a
 * frame clock. Dates pass through a day number: DaysFromCivil serves the field constructor and
 * CivilFromDays the Year, Month and Day getters, so the two must stay exact inverses. DeviceClock
 * samples the system time and zone offset at construction, if at all; after that its readings
 * follow the frame clock from a stored base.
 */
#include "platform/core/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include <fmt/format.h>

#include "platform/core/Clock.h"

namespace Quorvel::Engine {

namespace {
// Days since 0001-01-01 for a proleptic Gregorian date (H. Hinnant's algorithm,
// shifted from the Unix epoch).
constexpr std::int64_t DaysFromCivil(int y, int m, int d) {
    // Counts January and February as part of the previous year, so a leap day comes last in the
    // counted year and shifts no later month.
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + static_cast<unsigned>(d) - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01, y is 1969, era 4, yoe 369, doy 306 and doe 135080, so the result is 584388 +
    // 135080 - 719468 + 719162 = 719162 days.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468 + 719162;
}

struct Civil {
    int year, month, day;
};

constexpr Civil CivilFromDays(std::int64_t days) {
    std::int64_t z = days - 719162 + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing by 365. On the last day of an era, doe 146096, this
    // is (146096 - 100 + 4 - 1) / 365 = 399; without the final term it would reach 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2 ? 1 : 0)), static_cast<int>(m), static_cast<int>(d)};
}

constexpr std::int64_t UnixEpochTicks = DaysFromCivil(1970, 1, 1) * TimeSpan::TicksPerDay;
static_assert(DaysFromCivil(1, 1, 1) == 0);

// Rounds to the nearest tick, halves away from zero: 1/60 s becomes 166667 ticks, where truncation
// would give 166666.
std::int64_t RoundTicks(double value, double ticksPerUnit) {
    return static_cast<std::int64_t>(std::llround(value * ticksPerUnit));
}
}  // namespace

TimeSpan TimeSpan::FromSeconds(double s) {
    return TimeSpan(RoundTicks(s, TicksPerSecond));
}
TimeSpan TimeSpan::FromMilliseconds(double ms) {
    return TimeSpan(RoundTicks(ms, TicksPerMillisecond));
}
TimeSpan TimeSpan::FromMinutes(double m) {
    return TimeSpan(RoundTicks(m, TicksPerMinute));
}
TimeSpan TimeSpan::FromHours(double h) {
    return TimeSpan(RoundTicks(h, TicksPerHour));
}
TimeSpan TimeSpan::FromDays(double d) {
    return TimeSpan(RoundTicks(d, TicksPerDay));
}

bool DateTime::IsLeapYear(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DateTime::DaysInMonth(int y, int m) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Must come before the table is indexed; a month outside 1 to 12 has 0 days.
    if (m < 1 || m > 12) return 0;
    return m == 2 && IsLeapYear(y) ? 29 : days[m - 1];
}

bool DateTime::IsValidDate(int y, int m, int d) {
    return y >= 1 && y <= 9999 && m >= 1 && m <= 12 && d >= 1 && d <= DaysInMonth(y, m);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind k)
    : kind(k) {
    year = std::clamp(year, 1, 9999);
    month = std::clamp(month, 1, 12);
    // Needs the year and month already clamped, since its limit depends on both: 2023-02-31
    // becomes 2023-02-28.
    day = std::clamp(day, 1, DaysInMonth(year, month));
    ticks = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + std::clamp(hour, 0, 23) * TimeSpan::TicksPerHour +
            std::clamp(minute, 0, 59) * TimeSpan::TicksPerMinute +
            std::clamp(second, 0, 59) * TimeSpan::TicksPerSecond +
            std::clamp(millisecond, 0, 999) * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    return DateTime(UnixEpochTicks + RoundTicks(seconds, TimeSpan::TicksPerSecond), DateTimeKind::Utc);
}

double DateTime::ToUnixSeconds() const {
    return static_cast<double>(ticks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
}

int DateTime::Year() const {
    return CivilFromDays(ticks / TimeSpan::TicksPerDay).year;
}
int DateTime::Month() const {
    return CivilFromDays(ticks / TimeSpan::TicksPerDay).month;
}
int DateTime::Day() const {
    return CivilFromDays(ticks / TimeSpan::TicksPerDay).day;
}

int DateTime::DayOfYear() const {
    const Civil c = CivilFromDays(ticks / TimeSpan::TicksPerDay);
    // The + 1 makes 1 January day 1: 2024-03-01 lies 60 days after it and gives 61.
    return static_cast<int>(ticks / TimeSpan::TicksPerDay - DaysFromCivil(c.year, 1, 1)) + 1;
}

DateTime DateTime::Add(TimeSpan s) const {
    // Saturates at the ends of the calendar, so MaxValue plus one day is still MaxValue.
    const std::int64_t t = std::clamp(ticks + s.Ticks(), MinValue().Ticks(), MaxValue().Ticks());
    return DateTime(t, kind);
}

std::string DateTime::ToDebugString() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

// ---- device clock ---------------------------------------------------------

namespace {
DateTime SystemUtcNow() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixSeconds(std::chrono::duration<double>(now).count());
}

TimeSpan SystemUtcOffset() {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_gmtoff is in seconds east of UTC with daylight saving included, so UTC+2 gives 7200.
    return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}
}  // namespace

DeviceClock::DeviceClock(const FrameClock& c) : DeviceClock(c, SystemUtcNow(), SystemUtcOffset()) {}

DeviceClock::DeviceClock(const FrameClock& c, DateTime utcNow, TimeSpan offset)
    : clock(c), baseUtc(utcNow.WithKind(DateTimeKind::Utc)), baseClock(c.Now()), utcOffset(offset) {}

DateTime DeviceClock::UtcNow() const {
    // Works from the base on each call, so rounding does not build up over frames. With a base of
    // 12:00:00 taken at clock 5.0, a clock of 65.0 gives 12:01:00.
    return baseUtc.AddSeconds(clock.Now() - baseClock).WithKind(DateTimeKind::Utc);
}

DateTime DeviceClock::Now() const {
    // The sum still carries the Utc kind, because Add preserves it, so it has to be relabelled.
    return (UtcNow() + utcOffset).WithKind(DateTimeKind::Local);
}

void DeviceClock::SetUtcNow(DateTime utcNow) {
    // Both halves of the base must move together; with the old baseClock, the time already elapsed
    // would be added on top of the new instant.
    baseUtc = utcNow.WithKind(DateTimeKind::Utc);
    baseClock = clock.Now();
}

}  // namespace Quorvel::Engine
