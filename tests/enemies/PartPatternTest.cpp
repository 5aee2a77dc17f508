// The colour-blind palette on the enemy parts: off, every part keeps its
// chapter's colour and shows no pattern; on, each kind of part has a colour of
// its own and a pattern of a shape no other kind uses, spots included.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "GameTestRuntime.h"
#include "ScratchSettings.h"
#include "content/ContentDirectory.h"
#include "data/GameSettings.h"
#include "enemies/EnemyChapterSkin.h"
#include "enemies/EnemyParts.h"
#include "enemies/EnemyTemplates.h"
#include "enemies/EnemyWeakpoint.h"
#include "enemies/PartPattern.h"
#include "platform/core/GameObject.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "types/EnumNames.h"

namespace Quorvel {
namespace {

// A null from Instantiate is passed on for the caller to assert on, and the skin is set only if
// the object has an EnemyParts component.
Engine::GameObject* BuildPart(EEnemyPart part, const EnemyChapterSkin& skin) {
    Engine::GameObject* o = Engine::Instantiate("EnemyPart.Hexagon." + std::string(EnumName(part)));
    if (auto* p = o ? o->GetComponent<EnemyParts>() : nullptr) p->SetSkin(skin);
    return o;
}

/// What the pattern is drawn with: its sprite kind and outline flag, or the number of its dots.
std::tuple<int, bool, std::size_t> Signature(const Engine::GameObject& mark) {
    // The -1 in the first place sets dot patterns apart from sprite patterns: three dots give (-1,
    // false, 3).
    if (const auto* sprite = mark.GetComponent<Engine::SpriteRenderer>())
        return {static_cast<int>(sprite->Shape.Kind), sprite->Shape.Outline, 0};
    return {-1, false, static_cast<std::size_t>(mark.GetTransform().ChildCount())};
}

}  // namespace

TEST(EnemiesPartPattern, ThePaletteGivesEveryPartAColourAndAPatternOfItsOwn) {
    // Declared before the runtime, so it is destroyed after it.
    const Engine::Testing::ScratchSettings settings;
    GameTestRuntime rt;
    rt.AddSystem<Engine::PhysicsSystem>(Engine::PhysicsSettings::LoadFile(ContentDirectory::PathOf("physics.json")));
    RegisterEnemyTemplates(rt.Templates(), ContentDirectory::PathOf("templates/enemies.json"));
    EnemyChapterSkin skin;
    skin.EnemyBodyColor = {0.2f, 0.9f, 0.3f, 1.0f};

    // The last pass repeats the first, to show that parts built after the palette is switched off
    // again get the chapter's colour and a hidden mark.
    for (const bool on : {false, true, false}) {
        SCOPED_TRACE(on ? "palette on" : "palette off");
        // Set before the parts of this pass are built; each pass builds new ones and does not
        // touch those of earlier passes.
        GameSettings::Set(GameSettings::ColorBlindPalette, on ? 1 : 0);
        std::set<std::tuple<int, bool, std::size_t>> patterns;
        std::set<std::tuple<float, float, float>> colours;
        for (const auto& entry : EnumEntries<EEnemyPart>()) {
            SCOPED_TRACE(entry.name);
            Engine::GameObject* part = BuildPart(entry.value, skin);
            ASSERT_NE(part, nullptr);
            auto* pattern = part->GetComponent<PartPattern>();
            ASSERT_NE(pattern, nullptr);
            ASSERT_NE(pattern->Mark.Get(), nullptr);
            // The mark exists in both modes and is only switched on or off, which is why its
            // signature can be collected with the palette off too.
            EXPECT_EQ(pattern->Mark->ActiveSelf(), on);
            const Engine::Color tint = part->GetComponent<Engine::SpriteRenderer>()->Tint;
            const Engine::Color expected = on ? PartPattern::PaletteColor(entry.value, false) : skin.EnemyBodyColor;
            EXPECT_FLOAT_EQ(tint.r, expected.r);
            EXPECT_FLOAT_EQ(tint.g, expected.g);
            EXPECT_FLOAT_EQ(tint.b, expected.b);
            patterns.insert(Signature(*pattern->Mark));
            colours.insert({tint.r, tint.g, tint.b});
            // Spots carry a PartPattern of their own, which must follow the same setting. A part
            // without spots skips this loop.
            for (const auto& spot : part->GetComponentsInChildren<EnemyWeakpoint>(true)) {
                auto* spotPattern = spot->GetComponent<PartPattern>();
                ASSERT_NE(spotPattern, nullptr);
                EXPECT_EQ(spotPattern->Mark->ActiveSelf(), on) << "a weakpoint spot";
            }
        }
        // Two kinds with the same signature would leave only three entries. A further EEnemyPart
        // value with its own pattern would make five, so this number must follow the enum.
        EXPECT_EQ(patterns.size(), 4u) << "each kind of part has a pattern of its own shape";
        // With the palette off, every part wears the one skin colour and the set holds a single
        // entry, so distinct colours are expected only when it is on.
        if (on) {
            EXPECT_EQ(colours.size(), 4u) << "and a colour of its own";
        }
    }
}

}  // namespace Quorvel
