/*
 * Checks the text forms that time spans and dates take in the save files, by formatting values,
 * parsing them back and feeding the parsers near misses. Spans keep their full precision of one
 * tick, while dates are cut to whole seconds. Both parsers answer bad text with an empty optional.
 */
#include <gtest/gtest.h>

#include "data/JsonTextForms.h"

namespace Quorvel {
namespace {

using Engine::DateTime;
using Engine::TimeSpan;

TEST(DataJsonTextForms, TimeSpanUsesTheConstantForm) {
    struct Case {
        TimeSpan span;
        const char* text;
    };
    // A tick is 100 ns, so a fraction has seven digits: 500 ms is 5,000,000 ticks, written
    // .5000000. A zero fraction and a zero day count are left out, and a minus sign stands once,
    // before the whole span.
    const Case cases[] = {
        {TimeSpan::Zero(), "00:00:00"},
        {TimeSpan(0, 0, 4, 0, 500), "00:04:00.5000000"},
        {TimeSpan(1, 2, 0, 0), "1.02:00:00"},
        {TimeSpan(12, 23, 59, 59), "12.23:59:59"},
        {TimeSpan(1), "00:00:00.0000001"},
        {-TimeSpan(0, 1, 30, 0), "-01:30:00"},
        {-TimeSpan(2, 0, 0, 1, 250), "-2.00:00:01.2500000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatSaveTimeSpan(c.span), c.text);
        const auto back = ParseSaveTimeSpan(c.text);
        ASSERT_TRUE(back.has_value()) << c.text;
        EXPECT_EQ(back->Ticks(), c.span.Ticks()) << c.text;
    }
}

TEST(DataJsonTextForms, TimeSpanReaderAcceptsShortFractionsAndRejectsOtherForms) {
    // Digits after the point count from the left: ".5" is half a second, not five ticks.
    EXPECT_EQ(ParseSaveTimeSpan("00:00:01.5")->Ticks(), TimeSpan(0, 0, 0, 1, 500).Ticks());
    // Hours, minutes and seconds need two digits and must be in range, so a full day is
    // "1.00:00:00" and not "24:00:00".
    for (const char* bad :
         {"", "0:04:00", "00:04", "00:60:00", "24:00:00", "00:00:00.", "00:00:00.12345678", "1.", ".01:00:00",
          "1:02:00:00", "00:00:00 ", " 00:00:00", "+00:00:01", "--00:00:01", "00:00:0a", "1.2.03:00:00"}) {
        EXPECT_FALSE(ParseSaveTimeSpan(bad).has_value()) << '"' << bad << '"';
    }
}

TEST(DataJsonTextForms, DateTimeDropsTheFractionAndKeepsEveryOtherField) {
    // 2024 is a leap year, so 29 February is valid here; the same day in 2023 is refused below.
    const DateTime moment(2024, 2, 29, 23, 5, 9, 987);
    EXPECT_EQ(FormatSaveDateTime(moment), "2024-02-29 23:05:09");
    const auto back = ParseSaveDateTime(FormatSaveDateTime(moment));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, DateTime(2024, 2, 29, 23, 5, 9));
    EXPECT_EQ(FormatSaveDateTime(DateTime::MinValue()), "0001-01-01 00:00:00");
    EXPECT_EQ(ParseSaveDateTime("0001-01-01 00:00:00"), DateTime::MinValue());
}

TEST(DataJsonTextForms, DateTimeReaderIsStrict) {
    for (const char* bad : {"", "2024-01-02", "2024-01-02T00:00:00", "2024-1-02 00:00:00", "2024-01-02 00:00:00.0",
                            "2024-01-02 24:00:00", "2023-02-29 00:00:00", "2024-13-01 00:00:00", "0000-01-01 00:00:00",
                            "2024-01-02 00:00:00Z", "2024/01/02 00:00:00"}) {
        EXPECT_FALSE(ParseSaveDateTime(bad).has_value()) << '"' << bad << '"';
    }
}

}  // namespace
}  // namespace Quorvel
