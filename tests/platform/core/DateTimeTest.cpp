/*
 * Checks the calendar and duration types against exact values, then checks that a runtime given a
 * fixed device time moves that time on with its virtual clock.
 */
#include <gtest/gtest.h>

#include "platform/core/Runtime.h"

using namespace Quorvel::Engine;

TEST(PlatformDateTime, CalendarFieldsRoundTrip) {
    struct Case {
        int y, mo, d, h, mi, s;
        DayOfWeek dow;
    };
    for (Case c :
         {Case{1, 1, 1, 0, 0, 0, DayOfWeek::Monday}, Case{2000, 2, 29, 12, 30, 15, DayOfWeek::Tuesday},
          Case{2026, 12, 23, 23, 59, 59, DayOfWeek::Wednesday}, Case{1970, 1, 1, 0, 0, 0, DayOfWeek::Thursday}}) {
        DateTime t(c.y, c.mo, c.d, c.h, c.mi, c.s);
        EXPECT_EQ(t.Year(), c.y);
        EXPECT_EQ(t.Month(), c.mo);
        EXPECT_EQ(t.Day(), c.d);
        EXPECT_EQ(t.Hour(), c.h);
        EXPECT_EQ(t.Minute(), c.mi);
        EXPECT_EQ(t.Second(), c.s);
        EXPECT_EQ(t.GetDayOfWeek(), c.dow);
    }
    // Ticks count 100 ns units from 0001-01-01: 719162 days times 864000000000 ticks per day gives
    // this number.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621355968000000000LL);
    EXPECT_EQ(DateTime::MinValue().Ticks(), 0);
    EXPECT_EQ(DateTime(2026, 12, 23, 15, 0, 0).Date(), DateTime(2026, 12, 23));
}

TEST(PlatformDateTime, SpanComponentsAreNotTotals) {
    TimeSpan s(1, 2, 3, 4, 5);
    EXPECT_EQ(s.Days(), 1);
    EXPECT_EQ(s.Hours(), 2);
    EXPECT_EQ(s.Minutes(), 3);
    EXPECT_EQ(s.Seconds(), 4);
    EXPECT_EQ(s.Milliseconds(), 5);
    // 1 day, 2 hours and 3 minutes are 1440 + 120 + 3 = 1563 minutes; the remaining 4.005 s are
    // divided by 60.
    EXPECT_NEAR(s.TotalMinutes(), 1563.0 + 4.005 / 60.0, 1e-9);
}

TEST(PlatformDateTime, InjectedDeviceTimeAdvancesWithTheVirtualClock) {
    RuntimeOptions o;
    o.fixedDeviceTime = true;
    o.deviceUtcNow = DateTime(2026, 12, 23, 23, 59, 59);
    o.deviceUtcOffset = TimeSpan(9, 0, 0);
    Runtime rt(std::move(o));
    EXPECT_EQ(rt.Device().Now().Day(), 24) << "UTC+9 is already the next day";
    // Sixty virtual frames of 1/60 s add one second, so 23:59:59 UTC rolls over to midnight of the
    // 24th.
    rt.RunFrames(60);
    EXPECT_EQ(rt.Device().UtcNow(), DateTime(2026, 12, 24, 0, 0, 0));
}
