/*
 * Pins down how the JSON text of an answer becomes a UTC time and a local time in the device's
 * zone, and which damaged texts are refused with an error naming the member at fault. Both tests
 * are tables that put each input next to its expected outcome. Body wraps two time texts into an
 * otherwise well-formed answer, so a row can damage one value alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "time/WorldTimeAnswer.h"

using namespace Quorvel;
using Engine::DateTime;
using Engine::TimeSpan;

namespace {
// The texts go in without escaping, so they must not contain quotes or backslashes.
std::string Body(const std::string& utc, const std::string& local) {
    return R"({"utc_offset":"+09:00","utc_datetime":")" + utc + R"(","datetime":")" + local + R"(","unixtime":1})";
}
}  // namespace

TEST(TimeWorldTimeAnswer, ReadsUtcAsWallClockAndMovesTheLocalTimeIntoTheDeviceZone) {
    struct Case {
        const char* utc;
        const char* local;
        TimeSpan deviceOffset;
        DateTime expectedUtc;
        DateTime expectedLocal;
    };
    // The local time is taken back to UTC by its own offset and then moved by the device's. In the
    // second row 18:30 at -05:00 is 23:30 UTC, and nine hours more give 08:30 on 1 January 2025.
    // In the third, 20:00 at -0330 is 23:30 on a device at offset zero.
    const Case cases[] = {
        // Seoul answer read on a device at +02:00; fraction kept to the 100 ns tick.
        {"2024-03-01T10:00:00.123456+00:00", "2024-03-01T19:00:00.123456+09:00", TimeSpan(2, 0, 0),
         DateTime(2024, 3, 1, 10, 0, 0) + TimeSpan(1'234'560), DateTime(2024, 3, 1, 12, 0, 0) + TimeSpan(1'234'560)},
        // A western offset crossing the year on a device east of it.
        {"2024-12-31T23:30:00+00:00", "2024-12-31T18:30:00-05:00", TimeSpan(9, 0, 0), DateTime(2024, 12, 31, 23, 30, 0),
         DateTime(2025, 1, 1, 8, 30, 0)},
        // Zone designators other than "+00:00" still give UTC; digits past 100 ns are dropped.
        {"2024-02-29T23:59:59.123456789Z", "2024-02-29T20:00:00-0330", TimeSpan(0, 0, 0),
         DateTime(2024, 2, 29, 23, 59, 59) + TimeSpan(1'234'567), DateTime(2024, 2, 29, 23, 30, 0)},
        // No offset on "datetime": its wall clock is taken as it is.
        {"2024-03-01T10:00:00", "2024-03-01T19:00:00", TimeSpan(2, 0, 0), DateTime(2024, 3, 1, 10, 0, 0),
         DateTime(2024, 3, 1, 19, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utc);
        std::string error;
        const auto answer = WorldTimeAnswer::Parse(Body(c.utc, c.local), c.deviceOffset, error);
        ASSERT_TRUE(answer) << error;
        // Ticks leave the kind out of the comparison; it is checked on its own below.
        EXPECT_EQ(answer->Utc.Ticks(), c.expectedUtc.Ticks()) << answer->Utc.ToDebugString();
        EXPECT_EQ(answer->Local.Ticks(), c.expectedLocal.Ticks()) << answer->Local.ToDebugString();
        EXPECT_EQ(answer->Utc.Kind(), Engine::DateTimeKind::Utc);
        EXPECT_EQ(answer->Local.Kind(), Engine::DateTimeKind::Local);
    }
}

TEST(TimeWorldTimeAnswer, RejectsDamagedAnswersNamingTheMember) {
    const std::string good = "2024-03-01T10:00:00+00:00";
    struct Case {
        std::string body;
        const char* named;
    };
    // Where one time is damaged the other one is good, so the error can only be about the member
    // named in the row.
    const Case cases[] = {
        {"<html>busy</html>", "not a JSON object"},
        {R"(["2024-03-01T10:00:00+00:00"])", "not a JSON object"},
        {R"({"datetime":")" + good + R"("})", "\"utc_datetime\" is missing"},
        {R"({"utc_datetime":1709287200,"datetime":")" + good + R"("})", "\"utc_datetime\" is missing or not a text"},
        {Body(good, ""), "\"datetime\" is not an ISO 8601"},
        {Body("2024-02-30T10:00:00+00:00", good), "\"utc_datetime\" is not an ISO 8601"},
        {Body("2024-03-01T24:00:00+00:00", good), "\"utc_datetime\""},
        {Body(good, "2024-03-01T19:00:00+09:00 KST"), "\"datetime\""},
        {Body(good, "2024-03-01T19:00:00+25:00"), "\"datetime\""},
        {Body(good, "2024-03-01"), "\"datetime\""},
        {Body("10:00:00", good), "\"utc_datetime\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        std::string error;
        EXPECT_FALSE(WorldTimeAnswer::Parse(c.body, TimeSpan(2, 0, 0), error));
        // The quotes in the expected names matter: "datetime" with its opening quote is not found
        // inside "utc_datetime", so blaming the wrong member fails the check.
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
    }
}
