/*
 * Checks keyframe curves and the named easing functions against values that can be worked out by
 * hand. Curves are compared with closed formulas over their whole span, then tested outside their
 * keys, with stepped segments and when read from JSON. The easings are first run through rules
 * common to the whole enumeration, then through single points and overshoots that tell one shape
 * from another.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"

using namespace Quorvel::Engine;

TEST(PlatformAnimationCurve, HermiteMatchesClosedForms) {
    struct Case {
        const char* name;
        // A key lists time, value, in-slope and out-slope; slopes left out are zero, which makes
        // the curve flat at that key.
        AnimationCurve curve;
        std::function<float(float)> closed;  // over normalised time in [0, 1]
        float t0, t1;
    };
    // With flat ends the cubic reduces to 3s² - 2s³. An out-slope of 2 adds 2(s³ - 2s² + s), which
    // leaves 2s - s².
    const Case cases[] = {
        {"flat 0 to 1", AnimationCurve::EaseInOut(0, 0, 1, 1), [](float s) { return 3 * s * s - 2 * s * s * s; }, 0, 1},
        {"out-slope 2, in-slope 0", AnimationCurve{{0, 0, 0, 2}, {1, 1, 0, 0}}, [](float s) { return 2 * s - s * s; },
         0, 1},
        {"flat 1 to 0", AnimationCurve{{0, 1}, {1, 0}}, [](float s) { return 1 - (3 * s * s - 2 * s * s * s); }, 0, 1},
        // Slopes are per unit of time, so a wider span scales the tangent terms.
        {"linear over [2, 6]", AnimationCurve::Linear(2, 1, 6, 9), [](float s) { return 1 + 8 * s; }, 2, 6},
        {"in-tangent 1.4 at the end", AnimationCurve{{0, 0}, {1, 1, 1.4f, 0}},
         [](float s) { return 3 * s * s - 2 * s * s * s + 1.4f * (s * s * s - s * s); }, 0, 1},
    };
    for (const Case& c : cases) {
        for (float s : {0.0f, 0.1f, 0.25f, 0.5f, 0.7f, 0.9f, 1.0f}) {
            // Maps the share s to the curve's own time: over [2, 6], s = 0.25 is t = 3, where the
            // linear case expects 1 + 8 x 0.25 = 3.
            const float t = c.t0 + (c.t1 - c.t0) * s;
            EXPECT_NEAR(c.curve.Evaluate(t), c.closed(s), 1e-5f) << c.name << " at t=" << t;
        }
    }
}

TEST(PlatformAnimationCurve, HoldsOutsideKeysAndSteppedSegmentsHold) {
    AnimationCurve three{{1, 5}, {0, 2}, {2, -1}};  // unsorted on purpose
    EXPECT_FLOAT_EQ(three.Evaluate(-3), 2.0f);
    EXPECT_FLOAT_EQ(three.Evaluate(1), 5.0f);
    EXPECT_FLOAT_EQ(three.Evaluate(9), -1.0f);
    EXPECT_NEAR(three.Evaluate(1.5f), 2.0f, 1e-5f) << "flat keys: the midpoint of 5 and -1";

    // An infinite slope marks a stepped segment: it holds the left value until the right key's
    // exact time. It needs its own branch, as infinity in the cubic formula would not give a
    // finite result.
    const float inf = std::numeric_limits<float>::infinity();
    AnimationCurve stepped{{0, 3, 0, inf}, {1, 7, inf, 0}};
    EXPECT_FLOAT_EQ(stepped.Evaluate(0.99f), 3.0f);
    EXPECT_FLOAT_EQ(stepped.Evaluate(1.0f), 7.0f);

    // A curve without keys evaluates to 0.
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    EXPECT_FLOAT_EQ(AnimationCurve::Constant(0, 1, 4).Evaluate(0.3f), 4.0f);
}

TEST(PlatformAnimationCurve, FromJsonReadsBothFormsAndNamesBadKeys) {
    // The array form gives slopes as third and fourth entries, the object form leaves them at
    // zero. This is the 2s - s² curve from above, hence 0.75 at one half.
    auto curve = AnimationCurve::FromJson(nlohmann::json::parse(R"([[0, 0, 0, 2], {"time": 1, "value": 1}])"), "x");
    ASSERT_TRUE(curve);
    EXPECT_NEAR(curve->Evaluate(0.5f), 0.75f, 1e-5f);

    LogCapture logs;
    // One bad key is logged and skipped while the rest still form a curve. The index in the
    // message is the position in the JSON array, not among the keys kept.
    auto partial = AnimationCurve::FromJson(nlohmann::json::parse(R"([[0, 1], ["a", 2], [1, 0]])"), "ui.json: Curve");
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->Keys().size(), 2u);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "ui.json: Curve[1]"));
    EXPECT_FALSE(AnimationCurve::FromJson(nlohmann::json::parse(R"({"time": 0})"), "y"));
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "y: a curve must be an array"));
}

TEST(PlatformEase, EveryEaseRunsFromZeroToOne) {
    // Count closes the enumeration, so a new easing placed before it is covered here without
    // further changes; it also needs a name that ParseEase reads back.
    for (int i = 0; i < static_cast<int>(Ease::Count); ++i) {
        const Ease e = static_cast<Ease>(i);
        EXPECT_NEAR(EaseEvaluate(e, 0.0f), 0.0f, 1e-5f) << EaseName(e);
        EXPECT_NEAR(EaseEvaluate(e, 1.0f), 1.0f, 1e-5f) << EaseName(e);
        EXPECT_NEAR(EaseEvaluate(e, -1.0f), 0.0f, 1e-5f) << EaseName(e) << " clamps below";
        Ease parsed{};
        EXPECT_TRUE(ParseEase(EaseName(e), parsed));
        EXPECT_EQ(parsed, e);
    }
}

TEST(PlatformEase, ShapesInBetween) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Worked values: InOutCubic at 0.25 is 4 x 0.25³ = 0.0625, OutQuint at 0.5 is 1 - 0.5⁵ =
    // 0.96875, and InExpo at 0.5 is 2⁻⁵ = 0.03125.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
    };
    for (const Case& c : cases) EXPECT_NEAR(EaseEvaluate(c.ease, c.t), c.expected, 1e-5f) << EaseName(c.ease);
    EXPECT_LT(EaseEvaluate(Ease::InBack, 0.2f), 0.0f) << "InBack pulls back first";
    EXPECT_GT(EaseEvaluate(Ease::OutBack, 0.8f), 1.0f) << "OutBack overshoots";
    EXPECT_GT(EaseEvaluate(Ease::OutElastic, 0.1f), 1.0f) << "OutElastic overshoots early";
    Ease e{};
    // A known name followed by more letters must not match by its prefix.
    EXPECT_FALSE(ParseEase("OutQuadratic", e));
}
