/*
 * Pins down the QVExtensions helpers: texts for times, counts, levels and percentages, vector and
 * placement helpers, random rolls and picks, and stopping a routine. The text tests are mostly
 * tables of input and expected output, with SCOPED_TRACE naming the failing row, and need no
 * runtime. Transforms, rolls, picks and routines are tested inside one, and the rolls follow the
 * seed of the runtime made last.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "CoreTestRuntime.h"
#include "framework/QVExtensions.h"
#include "platform/core/Runtime.h"

using namespace Quorvel;
using namespace Quorvel::Engine;

TEST(FrameworkQVExtensions, TimeSpanTexts) {
    struct Case {
        TimeSpan span;
        const char* timer;
        const char* mmss;
        const char* hhmm;
    };
    // The span's fields are days, hours, minutes, seconds and milliseconds. Parts are cut and not
    // rounded, so 59.999 seconds still reads 00:59, and negative spans read as zero.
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
        EXPECT_EQ(QVExtensions::ToTimerString(c.span), c.timer);
        EXPECT_EQ(QVExtensions::ToMMSS(c.span), c.mmss);
        EXPECT_EQ(QVExtensions::ToHHMM(c.span), c.hhmm);
    }
}

TEST(FrameworkQVExtensions, CountAndLevelTexts) {
    struct Case {
        int count;
        const char* countText;
        const char* counterText;
    };
    // Zero and negative counts give an empty text. The plain form shows 9999 as it is and marks
    // anything above with a plus; the counter form has the plus from 1 on, so 9999 and 10000 look
    // alike there.
    const Case cases[] = {{0, "", ""},
                          {-3, "", ""},
                          {1, "1", "+1"},
                          {12, "12", "+12"},
                          {9999, "9999", "+9999"},
                          {10000, "+9999", "+9999"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(QVExtensions::ToItemCountString(c.count), c.countText);
        EXPECT_EQ(QVExtensions::ToItemCounterString(c.count), c.counterText);
    }
    EXPECT_EQ(QVExtensions::ToAbilityLevelString(4, 5), "4");
    // MAX appears as soon as the level reaches the maximum, and the item form below keeps it for
    // levels beyond, such as 7 of 5.
    EXPECT_EQ(QVExtensions::ToAbilityLevelString(5, 5), "MAX");
    EXPECT_EQ(QVExtensions::ToItemLevelString(7, 5), "MAX");
    EXPECT_EQ(QVExtensions::ToItemLevelString(0, 5), "0");
}

TEST(FrameworkQVExtensions, PercentAndDecimalTexts) {
    struct Case {
        float value;
        bool addPercent;
        const char* text;
    };
    // The value is limited to 0..1 and rounded to tenths of a percent: 0.125 becomes 125 and reads
    // 12.5. A full 1000 drops its decimal and reads 100. The tie rows use 0.0625 and 0.1875
    // because binary floats hold them exactly, so they really land on a half.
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
        EXPECT_EQ(QVExtensions::ToPercentClamped(c.value, c.addPercent), c.text);
    }
    EXPECT_EQ(QVExtensions::ToShiftedDecimalString(15), "1.5");
    EXPECT_EQ(QVExtensions::ToShiftedDecimalString(0), "0.0");
    EXPECT_EQ(QVExtensions::ToShiftedDecimalString(120), "12.0");
    EXPECT_EQ(QVExtensions::ToShiftedDecimalString(-15), "-1.5");
    // The sign needs its own care here: -5 / 10 is 0 in integer division, which would lose the
    // minus.
    EXPECT_EQ(QVExtensions::ToShiftedDecimalString(-5), "-0.5");
}

TEST(FrameworkQVExtensions, DirectionsVectorsAndPlacement) {
    // Directions turn counter-clockwise from the positive x axis, so a quarter turn points up. The
    // checks allow 1e-5 because float sine and cosine rarely hit 0 or 1 exactly.
    const struct {
        float turns;
        Vec2 expected;
    } cases[] = {
        {0.0f, {1, 0}}, {0.25f, {0, 1}}, {0.5f, {-1, 0}}, {0.75f, {0, -1}}, {1.125f, {0.7071068f, 0.7071068f}}};
    for (const auto& c : cases) {
        const Vec2 d = QVExtensions::ToDirection(c.turns);
        EXPECT_NEAR(d.x, c.expected.x, 1e-5f) << c.turns;
        EXPECT_NEAR(d.y, c.expected.y, 1e-5f) << c.turns;
    }
    EXPECT_EQ(QVExtensions::ToVec2({1, 2, 3}), Vec2(1, 2));
    EXPECT_EQ(QVExtensions::ToDepthZero({1, 2, 3}), Vec3(1, 2, 0));
    EXPECT_EQ(QVExtensions::Opacity(Color(0.1f, 0.2f, 0.3f, 1.0f), 0.5f), Color(0.1f, 0.2f, 0.3f, 0.5f));
    EXPECT_EQ(QVExtensions::ToIndex(ELayer::Ball), 10);

    CoreTestRuntime rt;
    GameObject& parent = rt.GetScene().CreateObject("parent");
    parent.GetTransform().SetLocalPosition({5, 5, 0});
    GameObject& child = rt.GetScene().CreateObject("child", &parent.GetTransform());
    child.GetTransform().SetLocalPosition({9, 9, 9});
    struct Stored {
        Vec2 LocalPosition{1.5f, -2};
        Vec3 LocalRotation{0, 0, 30};
        Vec2 LocalScale{2, 3};
    };
    // The stored position and scale are two-dimensional, so the call fills in the third part: 0
    // for depth and 1 for scale.
    QVExtensions::SetTransformBy(child.GetTransform(), Stored{});
    EXPECT_EQ(child.GetTransform().LocalPosition(), Vec3(1.5f, -2, 0));
    EXPECT_EQ(child.GetTransform().LocalEulerAngles(), Vec3(0, 0, 30));
    EXPECT_EQ(child.GetTransform().LocalScale(), Vec3(2, 3, 1));
}

TEST(FrameworkQVExtensions, ChanceRollsFollowTheSeededGenerator) {
    RuntimeOptions options;
    // A fixed seed makes the hit count repeatable. At 0.3 over 10000 rolls, 3000 hits are expected
    // with a standard deviation of about 46, so the margin of 200 is wide.
    options.seed = 42;
    CoreTestRuntime rt(std::move(options));
    int hits = 0;
    int never = 0;
    int always = 0;
    for (int i = 0; i < 10000; ++i) {
        hits += QVExtensions::IsHit(0.3f) ? 1 : 0;
        never += QVExtensions::IsHit(0.0f) ? 1 : 0;
        // A chance above 1 must hit on every roll, just as 0 must never hit.
        always += QVExtensions::IsHit(1.01f) ? 1 : 0;
    }
    EXPECT_NEAR(hits, 3000, 200);
    EXPECT_EQ(never, 0);
    EXPECT_EQ(always, 10000);

    // The same seed gives the same rolls.
    auto rolls = [] {
        // This runtime takes over from the outer one while the lambda runs and ends with it, so
        // each call starts again from seed 7.
        Runtime seeded(RuntimeOptions{nullptr, 7});
        std::vector<bool> v;
        for (int i = 0; i < 32; ++i) v.push_back(QVExtensions::IsHit(0.5f));
        return v;
    };
    EXPECT_EQ(rolls(), rolls());
}

TEST(FrameworkQVExtensions, PicksCoverTheListAndRemoveWhenAsked) {
    CoreTestRuntime rt;
    std::vector<int> empty;
    // An empty list yields no value even when removal is asked for.
    EXPECT_FALSE(QVExtensions::Pick(empty, true).has_value());
    EXPECT_FALSE(QVExtensions::Pick(std::span<const int>()).has_value());

    std::vector<int> bag = {10, 20, 30, 40};
    std::vector<int> drawn;
    while (auto v = QVExtensions::Pick(bag, true)) drawn.push_back(*v);
    // Draws come in random order, so they are sorted before the comparison.
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<int>{10, 20, 30, 40}));  // each exactly once, then nothing
    EXPECT_TRUE(bag.empty());

    const std::array<int, 3> array = {1, 2, 3};
    std::vector<int> list = {7, 8, 9};
    bool seen[3] = {};
    // With three values, the chance that 200 picks miss one of them is practically nil. Values 1
    // to 3 map to the flags by subtracting 1.
    for (int i = 0; i < 200; ++i) {
        seen[*QVExtensions::Pick(std::span<const int>(array)) - 1] = true;
        EXPECT_TRUE(QVExtensions::Pick(list, false).has_value());
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
    // Without removal, 200 picks leave the list at its full length.
    EXPECT_EQ(list.size(), 3u);
}

namespace {
// Its routine never ends by itself, so the step count stands still only once something stops it.
struct Runner : Component {
    int steps = 0;
    RoutineHandle handle;
    Routine Count() {
        for (;;) {
            ++steps;
            co_await Wait::NextFrame();
        }
    }
};
}  // namespace

TEST(FrameworkQVExtensions, StopEndsTheRoutineAndClearsTheHandle) {
    CoreTestRuntime rt;
    auto& runner = rt.GetScene().CreateObject("runner").AddComponent<Runner>();
    QVExtensions::Stop(runner, runner.handle);  // an empty handle: nothing happens
    runner.handle = runner.StartRoutine(runner.Count());
    rt.RunFrames(3);
    const int before = runner.steps;
    // Stop empties the caller's own handle as well as ending the routine, so the field no longer
    // refers to a stopped routine.
    QVExtensions::Stop(runner, runner.handle);
    EXPECT_TRUE(runner.handle.IsEmpty());
    rt.RunFrames(3);
    EXPECT_EQ(runner.steps, before);
}
