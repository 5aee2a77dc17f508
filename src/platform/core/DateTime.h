/*
 * Represents moments and durations alike as one signed 64-bit tick count, so comparing and
 * subtracting are integer operations and calendar fields are worked out on demand. TimeSpan sums
 * have no limits applied, whereas shifting a DateTime goes through Add, which clamps to the
 * supported years. The kind is a label carried along with the ticks; no arithmetic or comparison
 * here converts between UTC and local time because of it. DeviceClock builds on both types and
 * reads a FrameClock that it does not own.
 */
#pragma once
// Calendar date-times and spans in ticks of 100 ns, with 0001-01-01 00:00:00
// as tick 0, and the device clock that supplies "now" (injectable for tests).

#include <cstdint>
#include <string>

namespace Quorvel::Engine {

class FrameClock;

class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    // Explicit because the number is raw ticks: TimeSpan(5) is 500 ns, not five seconds.
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks(ticks) {}
    // Parts may be negative or beyond their usual range: (0, 90, 0) equals (1, 30, 0). The 64-bit
    // constants matter, as the ticks of a single hour would not fit in an int.
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : ticks(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}
    // A fourth argument changes what the first one means: (1, 2, 3) is 1 h 2 min 3 s, but (1, 2,
    // 3, 4) is 1 day 2 h 3 min 4 s.
    constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
        : ticks(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond +
                milliseconds * TicksPerMillisecond) {}

    static TimeSpan FromSeconds(double s);
    static TimeSpan FromMilliseconds(double ms);
    static TimeSpan FromMinutes(double m);
    static TimeSpan FromHours(double h);
    static TimeSpan FromDays(double d);
    static constexpr TimeSpan Zero() { return TimeSpan(0); }

    constexpr std::int64_t Ticks() const { return ticks; }
    // Components (the parts of d.hh:mm:ss.fff), each with the span's sign.
    constexpr int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    // Division truncates toward zero, so a span of -90 minutes has Hours() -1 and Minutes() -30.
    // Whole days are dropped: 26 hours gives 2.
    constexpr int Hours() const { return static_cast<int>((ticks / TicksPerHour) % 24); }
    constexpr int Minutes() const { return static_cast<int>((ticks / TicksPerMinute) % 60); }
    constexpr int Seconds() const { return static_cast<int>((ticks / TicksPerSecond) % 60); }
    constexpr int Milliseconds() const { return static_cast<int>((ticks / TicksPerMillisecond) % 1000); }
    // Totals.
    constexpr double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
    // Converts to double before dividing to keep the fraction: 90 minutes gives 1.5 here but 1
    // from Hours().
    constexpr double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }

    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks + o.ticks); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks - o.ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
    constexpr TimeSpan& operator+=(TimeSpan o) {
        ticks += o.ticks;
        return *this;
    }
    constexpr TimeSpan& operator-=(TimeSpan o) {
        ticks -= o.ticks;
        return *this;
    }
    // Being defaulted, this also supplies operator==; both compare the tick count.
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t ticks = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local };
// The order matters: GetDayOfWeek casts a number to this type, with Sunday as 0.
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    constexpr DateTime() = default;
    // Stores the ticks as given, without the clamping that the field constructor and Add apply.
    constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : ticks(ticks), kind(kind) {}
    /// Out-of-range fields are clamped to the nearest valid date.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return DateTime(0); }
    // The last tick of 9999-12-31: 3652059 days of 864'000'000'000 ticks, minus 1.
    static constexpr DateTime MaxValue() { return DateTime(3'155'378'975'999'999'999LL); }
    static bool IsValidDate(int year, int month, int day);
    static int DaysInMonth(int year, int month);
    static bool IsLeapYear(int year);
    /// Seconds since 1970-01-01 UTC to a UTC date-time.
    static DateTime FromUnixSeconds(double seconds);

    constexpr std::int64_t Ticks() const { return ticks; }
    constexpr DateTimeKind Kind() const { return kind; }
    // Changes the label and keeps the ticks. Moving to another zone also takes an offset, as in
    // DeviceClock::Now().
    DateTime WithKind(DateTimeKind k) const { return DateTime(ticks, k); }
    int Year() const;
    int Month() const;
    int Day() const;
    // Needs no calendar conversion, because tick 0 is midnight and a day is always 24 hours long
    // here.
    int Hour() const { return static_cast<int>((ticks / TimeSpan::TicksPerHour) % 24); }
    int Minute() const { return static_cast<int>((ticks / TimeSpan::TicksPerMinute) % 60); }
    int Second() const { return static_cast<int>((ticks / TimeSpan::TicksPerSecond) % 60); }
    int Millisecond() const { return static_cast<int>((ticks / TimeSpan::TicksPerMillisecond) % 1000); }
    // Day 0 is a Monday, hence the + 1. 1970-01-01 is day 719162, and 719163 % 7 = 4, Thursday.
    DayOfWeek GetDayOfWeek() const { return static_cast<DayOfWeek>((ticks / TimeSpan::TicksPerDay + 1) % 7); }
    int DayOfYear() const;
    /// The same day at midnight.
    DateTime Date() const { return DateTime(ticks - ticks % TimeSpan::TicksPerDay, kind); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::TicksPerDay); }
    double ToUnixSeconds() const;

    DateTime Add(TimeSpan s) const;
    DateTime AddSeconds(double s) const { return Add(TimeSpan::FromSeconds(s)); }
    DateTime AddMinutes(double m) const { return Add(TimeSpan::FromMinutes(m)); }
    DateTime AddHours(double h) const { return Add(TimeSpan::FromHours(h)); }
    // A day is a fixed span of 24 hours with no daylight-saving adjustment, and fractions count:
    // AddDays(1.5) moves by 36 hours.
    DateTime AddDays(double d) const { return Add(TimeSpan::FromDays(d)); }
    DateTime operator+(TimeSpan s) const { return Add(s); }
    DateTime operator-(TimeSpan s) const { return Add(-s); }
    // Kinds are not reconciled, so a Local value minus a Utc one includes the zone offset.
    TimeSpan operator-(const DateTime& o) const { return TimeSpan(ticks - o.ticks); }
    /// Compares instants only (the kind is ignored, as a plain tick comparison).
    bool operator==(const DateTime& o) const { return ticks == o.ticks; }
    // A hand-written <=> does not generate ==, which is why the operator above is spelled out.
    auto operator<=>(const DateTime& o) const { return ticks <=> o.ticks; }

    /// "yyyy-MM-dd HH:mm:ss" for logs and tools.
    std::string ToDebugString() const;

private:
    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};

/// The device's date and time zone. Follows a frame clock from a base instant,
/// so under a virtual clock the device date-time advances with the frames.
class DeviceClock {
public:
    /// Starts at the machine's current UTC time and local offset.
    explicit DeviceClock(const FrameClock& clock);
    // Takes `utcNow` as UTC whatever its kind says; a Local value is relabelled, not converted.
    DeviceClock(const FrameClock& clock, DateTime utcNow, TimeSpan utcOffset);

    DateTime UtcNow() const;
    DateTime Now() const;
    TimeSpan UtcOffset() const { return utcOffset; }

    /// Injects a device time: from now on UtcNow() continues from `utcNow`.
    void SetUtcNow(DateTime utcNow);
    // Shifts Now() from the next call on and leaves UtcNow() as it was.
    void SetUtcOffset(TimeSpan offset) { utcOffset = offset; }

private:
    // Held by reference, so the frame clock must outlive this object.
    const FrameClock& clock;
    DateTime baseUtc;
    // The clock's reading, in seconds, at the moment baseUtc was set; the two have meaning only as
    // a pair.
    double baseClock = 0.0;
    TimeSpan utcOffset;
};

}  // namespace Quorvel::Engine
