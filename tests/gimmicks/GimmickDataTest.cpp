/*
 * Checks the data side of the gimmicks: building a component for every type, colouring it, reading
 * its settings from text and writing them back, and loading the shared look values. Settings of a
 * single gimmick are refused as a whole when damaged, whereas the look data is judged field by
 * field and keeps good values beside bad ones. Errors are counted through a LogCapture created
 * just before the damaged text is read.
 */
#include <gtest/gtest.h>

#include "gimmicks/FanGimmick.h"
#include "gimmicks/GimmickLook.h"
#include "gimmicks/GimmickTestScene.h"
#include "gimmicks/LinearGimmick.h"
#include "gimmicks/SpinCannonGimmick.h"
#include "gimmicks/SwingCannonGimmick.h"
#include "platform/core/Log.h"

using namespace Quorvel;
using namespace Quorvel::Engine;
using namespace Quorvel::Testing;

TEST(GimmicksTemplates, EveryGimmickTypeBuildsItsComponentAndTakesTheChapterColours) {
    GimmickTestScene s;
    const GimmickSkin skin{Color{1.0f, 0.2f, 0.6f, 1.0f}, Color{0.3f, 0.9f, 0.1f, 1.0f}};
    // Walks the enumeration itself, so a newly added type is covered here without a change and
    // fails if it has no working template.
    for (const auto& entry : EnumEntries<EGimmickType>()) {
        auto& g = s.Spawn(entry.value, {0, 0});
        EXPECT_EQ(g.GimmickType, entry.value) << entry.name;
        // Without these two checks the loops below would pass on empty lists without having tested
        // a colour.
        ASSERT_FALSE(g.Bodies.empty()) << entry.name;
        ASSERT_FALSE(g.Glows.empty()) << entry.name;
        g.SetSkin(skin);
        for (const auto& r : g.Bodies) {
            // Opacity is set to 1 before comparing because a skin changes only the hue of a part
            // and leaves its own transparency alone.
            EXPECT_EQ(r->Tint.WithAlpha(1), skin.GimmickBodyColor) << entry.name;
        }
        for (const auto& r : g.Glows) {
            EXPECT_EQ(r->Tint.WithAlpha(1), skin.GimmickGlowColor) << entry.name;
            EXPECT_LT(r->Tint.a, 1.0f) << entry.name << ": fills keep their faint opacity";
        }
    }
    auto& fan = s.Spawn<FanGimmick>(EGimmickType::Fan, {0, 0});
    fan.SetSkin(skin);
    // The wind particles are checked separately; they take the body colour in full, including its
    // opacity.
    EXPECT_EQ(fan.WindParticle->StartColor, skin.GimmickBodyColor);
}

TEST(GimmicksData, TextsReadBackAndDamagedTextsKeepTheTemplateSettings) {
    struct Case {
        EGimmickType type;
        std::string good;
        std::string bad;
    };
    // The good texts are written exactly as GetData prints them, with "80.0" rather than "80",
    // because they are compared as strings. The bad ones cover a negative number, wrong types, an
    // array in place of an object, a zero distance, missing members and malformed JSON.
    const Case cases[] = {
        {EGimmickType::Linear, "4.5", "-1"},
        {EGimmickType::Linear, "4.5", R"("long")"},
        {EGimmickType::Fan, R"({"x":80.0,"y":4.0})", "[80,4]"},
        {EGimmickType::Fan, R"({"x":80.0,"y":4.0})", R"({"x":80,"y":0})"},
        {EGimmickType::WallRectangle, R"({"x":3.0,"y":1.5})", R"({"x":3})"},
        {EGimmickType::SwingCannon, R"({"x":10.0,"y":80.0,"z":1.5})", R"({"x":10,"y":80})"},
        {EGimmickType::SpinCannon, R"({"ClockWise":true,"CycleDuration":2.0})", R"({"ClockWise":1,"CycleDuration":2})"},
        {EGimmickType::SpinCannon, R"({"ClockWise":true,"CycleDuration":2.0})", "{not json"},
    };
    for (const Case& c : cases) {
        GimmickTestScene s;
        auto& g = s.Spawn(c.type, {0, 0}, 0, {1, 1}, c.good);
        EXPECT_EQ(g.GetData(), c.good) << EnumName(c.type);

        auto& fresh = s.Spawn(c.type, {0, 0});
        // The settings of an instance spawned without data serve as the reference. Comparing the
        // whole text afterwards also catches a half-applied change, such as taking the valid 80
        // from a text whose second value is refused.
        const std::string before = fresh.GetData();
        LogCapture log;
        fresh.SetData(c.bad);
        EXPECT_EQ(fresh.GetData(), before) << EnumName(c.type) << " given " << c.bad;
        EXPECT_GE(log.Count(LogLevel::Error), 1) << EnumName(c.type) << " given " << c.bad;
    }
    // Kinds without data of their own ignore it.
    GimmickTestScene s;
    auto& slope = s.Spawn(EGimmickType::Slope45, {0, 0}, 0, {1, 1}, "{\"x\":1}");
    EXPECT_EQ(slope.GetData(), "");
}

TEST(GimmicksLook, DamagedLooksNameFileAndFieldAndKeepTheBuiltInValues) {
    LogCapture log;
    // One text mixes several kinds of damage with a good zoneRadius, to show that a bad field does
    // not spoil its neighbours. The second argument is the name put in front of each message.
    const GimmickLook look = GimmickLook::FromText(
        R"({"round": {"radius": -1, "zoneRadius": 1.5},
            "slope45": {"outline": [{"x": 0, "y": 0}, {"x": 1}], "faceA": 0, "faceB": 1},
            "slope60": {"faceA": 0, "faceB": 7},
            "wallArc": {"radius": 1, "thickness": 2},
            "cannon": {"swingCurve": "up and down"}})",
        "templates/gimmicks.json");
    const GimmickLook builtIn;
    EXPECT_FLOAT_EQ(look.RoundRadius, builtIn.RoundRadius);
    EXPECT_FLOAT_EQ(look.RoundZoneRadius, 1.5f) << "good values next to bad ones are kept";
    // The second point lacks its y, and that discards the whole outline; the remaining point is
    // not used by itself.
    EXPECT_EQ(look.Slope45.Outline, builtIn.Slope45.Outline);
    // Face index 7 is refused, and the message for the slope60 pair is filed under faceA.
    EXPECT_EQ(look.Slope60.FaceB, builtIn.Slope60.FaceB);
    // A thickness of 2 on a radius of 1 would leave no inner edge, so the arc must come out
    // thinner than its radius.
    EXPECT_LT(look.ArcThickness, look.ArcRadius);
    // The built-in swing curve reaches 1 halfway through the cycle, the far end of the sweep.
    EXPECT_FLOAT_EQ(look.SwingCurve.Evaluate(0.5f), 1.0f);
    for (const char* field :
         {"round.radius", "slope45.outline", "slope60.faceA", "wallArc.thickness", "cannon.swingCurve"}) {
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("templates/gimmicks.json: ") + field)) << field;
    }

    // A missing file gives the built-in looks, with a warning.
    const GimmickLook fallback = GimmickLook::Load("/nonexistent/gimmicks.json", "templates/gimmicks.json");
    EXPECT_FLOAT_EQ(fallback.CannonPower, builtIn.CannonPower);
    // The path passed to Load does not contain this name, so a match shows that the message uses
    // the second argument.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "templates/gimmicks.json"));
}
