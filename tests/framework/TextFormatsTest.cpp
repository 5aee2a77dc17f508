/*
 * Pins down the exact texts that TextFormats makes from time spans, counts, levels, percentages
 * and tenths. Each test runs a table of inputs and expected strings, mostly at the points where
 * clamping, rounding or a cap changes the result.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/TextFormats.h"
#include "platform/core/DateTime.h"

using namespace Quorvel;
using namespace Quorvel::Engine;

TEST(FrameworkTextFormats, TimeSpanTexts) {
    struct Case {
        TimeSpan span;
        const char* timer;
        const char* mmss;
        const char* hhmm;
    };
    // Negative spans count as zero: both -1 ms and -1 hour give "00:00", with no minus sign.
    const Case cases[] = {
        {TimeSpan(0, 1, 2, 3, 456), "02:03.456", "02:03", "01:02"},  // hours dropped from the timer form
        {TimeSpan(0, 0, 0, 59, 999), "00:59.999", "00:59", "00:00"},
        {TimeSpan(2, 23, 59, 7, 5), "59:07.005", "59:07", "23:59"},  // days dropped everywhere
        {TimeSpan::Zero(), "00:00.000", "00:00", "00:00"},
        {TimeSpan::FromMilliseconds(-1), "00:00.000", "00:00", "00:00"},
        {TimeSpan(0, -1, 0, 0, 0), "00:00.000", "00:00", "00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timer);
        EXPECT_EQ(TextFormats::ToTimerString(c.span), c.timer);
        EXPECT_EQ(TextFormats::ToMMSS(c.span), c.mmss);
        EXPECT_EQ(TextFormats::ToHHMM(c.span), c.hhmm);
    }
}

TEST(FrameworkTextFormats, CountAndLevelTexts) {
    struct Case {
        int count;
        const char* countText;
        const char* counterText;
    };
    // Zero and negative counts give an empty text. 9999 is the largest count shown exactly; in the
    // counter form, which always has its plus, 9999 and 10000 look the same.
    const Case cases[] = {{0, "", ""},
                          {-3, "", ""},
                          {1, "1", "+1"},
                          {12, "12", "+12"},
                          {9999, "9999", "+9999"},
                          {10000, "+9999", "+9999"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(TextFormats::ToItemCountString(c.count), c.countText);
        EXPECT_EQ(TextFormats::ToItemCounterString(c.count), c.counterText);
    }
    // A level at or above its maximum reads "MAX", so 7 of 5 does too, while level 0 stays a
    // number.
    EXPECT_EQ(TextFormats::ToAbilityLevelString(4, 5), "4");
    EXPECT_EQ(TextFormats::ToAbilityLevelString(5, 5), "MAX");
    EXPECT_EQ(TextFormats::ToItemLevelString(7, 5), "MAX");
    EXPECT_EQ(TextFormats::ToItemLevelString(0, 5), "0");
}

TEST(FrameworkTextFormats, PercentAndDecimalTexts) {
    struct Case {
        float value;
        bool addPercent;
        const char* text;
    };
    // The value is a fraction, rounded to tenths of a percent: 0.125 is 125 tenths, "12.5".
    // Results stay within 0 and 100, and a full 100 loses its decimal while zero keeps it. 0.0625
    // and 0.1875 are exact in binary, so they are true ties.
    const Case cases[] = {
        {0.125f, true, "12.5%"},  {0.125f, false, "12.5"}, {1.2f, true, "100%"},  {1.0f, false, "100"},
        {0.0004f, false, "0.0"},  {0.0f, true, "0.0%"},    {-0.5f, true, "0.0%"}, {0.05f, true, "5.0%"},
        {0.999f, false, "99.9"},  {0.0625f, false, "6.2"},  // 62.5 rounds half to even: 62
        {0.1875f, false, "18.8"},                           // 187.5 rounds half to even: 188
        {0.9996f, false, "100"},                            // rounds up to 1000
        {0.0006f, false, "0.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextFormats::ToPercentClamped(c.value, c.addPercent), c.text);
    }
    // The argument counts tenths. With -5 the whole part is 0, which carries no sign, so the minus
    // has to be written separately.
    EXPECT_EQ(TextFormats::ToShiftedDecimalString(15), "1.5");
    EXPECT_EQ(TextFormats::ToShiftedDecimalString(0), "0.0");
    EXPECT_EQ(TextFormats::ToShiftedDecimalString(120), "12.0");
    EXPECT_EQ(TextFormats::ToShiftedDecimalString(-15), "-1.5");
    EXPECT_EQ(TextFormats::ToShiftedDecimalString(-5), "-0.5");
}
