/*
 * Runs the content components inside a CoreTestRuntime: a template table parsed from JSON text,
 * the content that Library loads, and the scene anchors that Area hands out. LogCapture collects
 * the errors written by loading and by failed lookups, and the tests match parts of those
 * messages. Library and Area are read through static accessors, so their tests first build the
 * objects behind them. The two treat a second instance in opposite ways: Library keeps the first,
 * Area moves to the newest.
 */
#include <gtest/gtest.h>

#include <string>

#include "CoreTestRuntime.h"
#include "content/ContentDirectory.h"
#include "content/Library.h"
#include "content/ParticleLibrary.h"
#include "content/TemplateLibrary.h"
#include "framework/Area.h"
#include "platform/core/Runtime.h"

using namespace Quorvel;
using namespace Quorvel::Engine;

TEST(FrameworkTemplateLibrary, LookupsTakeTheFirstMatchAndBadEntriesAreNamed) {
    CoreTestRuntime rt;
    auto& lib = rt.GetScene().CreateObject("lib").AddComponent<TemplateLibrary>();
    LogCapture logs;
    // Good and bad entries are mixed, and LoadFromText still returns true because a bad entry
    // costs only itself. The rows cover a duplicate key (Fan), an unknown enum name (Propeller), a
    // missing Template (Hole) and an object where an array belongs (EnemyCells).
    ASSERT_TRUE(lib.LoadFromText(R"({
        "MainBall": "Ball.Main",
        "Gimmicks": [
            {"GimmickType": "Fan", "Template": "Fan.A"},
            {"GimmickType": "Fan", "Template": "Fan.B"},
            {"GimmickType": "Propeller", "Template": "X"},
            {"GimmickType": "Hole"}
        ],
        "EnemyParts": [
            {"EnemyShape": "Square", "EnemyPart": "Core", "Template": "Square.Core"},
            {"EnemyShape": "Square", "EnemyPart": "Armor", "Template": "Square.Armor"},
            {"EnemyShape": "Hexagon", "EnemyPart": "Armor", "Template": "Hexagon.Armor"}
        ],
        "EnemyCells": {"EnemyShape": "Square"}
    })",
                                 "templates-test"));
    EXPECT_EQ(lib.MainBall_, "Ball.Main");
    EXPECT_EQ(lib.GetGimmick(EGimmickType::Fan), "Fan.A");
    EXPECT_EQ(lib.GetEnemyPart(EEnemyShape::Square, EEnemyPart::Armor), "Square.Armor");
    EXPECT_EQ(lib.GetEnemyPart(EEnemyShape::Hexagon, EEnemyPart::Armor), "Hexagon.Armor");
    // Four rows go in and two stay. Both Fan rows are kept, so the first-match rule is applied by
    // the lookup and not by the load.
    EXPECT_EQ(lib.Gimmicks.size(), 2u);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "templates-test: Gimmicks[2].GimmickType 'Propeller'"));
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "templates-test: Gimmicks[3].Template"));
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "templates-test: field 'EnemyCells' must be an array"));

    // Drops the load errors, so that the next check can only be met by the lookup's own message.
    logs.Clear();
    EXPECT_EQ(lib.GetEnemyPart(EEnemyShape::Hexagon, EEnemyPart::Core), "");
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "no template for enemy part Core of Hexagon"));

    EXPECT_FALSE(lib.LoadFromText("{\"MainBall\": ", "broken"));
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "broken: malformed JSON"));
    EXPECT_EQ(lib.MainBall_, "Ball.Main");  // an unreadable document changes nothing
}

TEST(FrameworkLibrary, ShippedContentCoversEveryKeyTheStageDataCanAskFor) {
    CoreTestRuntime rt;
    GameObject& host = rt.GetScene().CreateObject("Library");
    auto& templates = host.AddComponent<TemplateLibrary>();
    auto& particles = host.AddComponent<ParticleLibrary>();
    auto& library = host.AddComponent<Library>();
    LogCapture logs;
    // The log capture already exists here, so every error raised while loading counts against the
    // zero below.
    library.LoadContent();
    EXPECT_EQ(logs.Count(LogLevel::Error), 0);
    EXPECT_EQ(Library::Instance(), &library);
    EXPECT_EQ(Library::Templates(), &templates);
    EXPECT_EQ(Library::Particle(), &particles);

    // An empty string is the answer for a missing key, so an enum value added without a shipped
    // template fails here, and the streamed name tells which one.
    for (const auto& g : EnumEntries<EGimmickType>()) EXPECT_NE(templates.GetGimmick(g.value), "") << g.name;
    for (const auto& t : EnumEntries<EEnemyType>()) EXPECT_NE(templates.GetEnemyController(t.value), "") << t.name;
    for (const auto& s : EnumEntries<EEnemyShape>()) {
        EXPECT_NE(templates.GetEnemyCell(s.value), "") << s.name;
        for (const auto& p : EnumEntries<EEnemyPart>())
            EXPECT_NE(templates.GetEnemyPart(s.value, p.value), "") << s.name;
    }
    EXPECT_FALSE(particles.Portals.empty());
    EXPECT_FALSE(particles.WallBoundWaveParticle_.empty());
    EXPECT_EQ(Library::AdCoolTime(), TimeSpan(0, 5, 0));
    EXPECT_FLOAT_EQ(Library::TimeScale().InCatch, 0.25f);
    EXPECT_FLOAT_EQ(Library::TimeScale().OnHyper, 0.05f);

    // A second Library elsewhere destroys its own object; the first stays in charge.
    GameObject& other = rt.GetScene().CreateObject("other");
    other.AddComponent<Library>();
    // The mark is already set when AddComponent returns; no frame has to run first.
    EXPECT_TRUE(other.IsDestroying());
    EXPECT_EQ(Library::Instance(), &library);
}

TEST(FrameworkArea, AnchorsAreReadThroughTheLastArea) {
    CoreTestRuntime rt;
    EXPECT_EQ(Area::Typo(), nullptr);
    GameObject& root = rt.GetScene().CreateObject("Area");
    GameObject& weapons = rt.GetScene().CreateObject("Weapons", &root.GetTransform());
    auto& area = root.AddComponent<Area>();
    // The anchor is assigned after the Area was added, so Weapons must read the field when it is
    // called.
    area.WeaponsParent = Ref<GameObject>(weapons);
    EXPECT_EQ(Area::Instance(), &area);
    EXPECT_EQ(Area::Weapons(), &weapons.GetTransform());
    EXPECT_EQ(Area::Typo(), nullptr);  // an anchor that was never set

    auto& replacement = rt.GetScene().CreateObject("Area2").AddComponent<Area>();
    EXPECT_EQ(Area::Instance(), &replacement);  // no duplicate check: the newest wins
    EXPECT_FALSE(root.IsDestroying());
}
