/*
 * Turns enemy templates into objects and checks that they carry the right components, survive a
 * damaged or missing looks file, and can be drawn. The Name overloads map enum values to template
 * names, and both the checks and BuildEnemy go through them. BuildEnemy walks a layout record from
 * the root through cells to parts and applies the data last. Physics and templates must be set up
 * in the runtime before the first Instantiate. The gallery test runs the whole path, from records
 * through building, exposure and frames to a saved picture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GameTestRuntime.h"
#include "TempDir.h"
#include "content/ContentDirectory.h"
#include "enemies/AroundingEnemyController.h"
#include "enemies/BossEnemy.h"
#include "enemies/CircleFollowEnemyCell.h"
#include "enemies/DottedLine.h"
#include "enemies/EnemyArmor.h"
#include "enemies/EnemyChapterSkin.h"
#include "enemies/EnemyCore.h"
#include "enemies/EnemyCoreState.h"
#include "enemies/EnemyLayer.h"
#include "enemies/EnemyShield.h"
#include "enemies/EnemyTemplates.h"
#include "enemies/EnemyWeakpoint.h"
#include "enemies/IDamagable.h"
#include "enemies/IEnemyPart.h"
#include "enemies/MovingEnemyController.h"
#include "enemies/NormalEnemy.h"
#include "enemies/QueueFollowEnemyCell.h"
#include "enemies/ShieldEnemyController.h"
#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "framework/Placement.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderDevice.h"
#include "platform/render/SpriteRenderer.h"
#include "stage/EnemySetupData.h"
#include "types/ELayer.h"
#include "types/EnumNames.h"

namespace Quorvel {
namespace {

// Template names are derived from the enum entry's own name, so Boss asks for
// "EnemyController.Boss". Renaming an entry changes which template is looked up.
std::string Name(EEnemyType t) {
    return "EnemyController." + std::string(EnumName(t));
}
std::string Name(EEnemyShape s) {
    return "EnemyCell." + std::string(EnumName(s));
}
// Shape comes before part, as in "EnemyPart.Hexagon.Core"; the order must match the registered
// names.
std::string Name(EEnemyShape s, EEnemyPart p) {
    return "EnemyPart." + std::string(EnumName(s)) + "." + std::string(EnumName(p));
}

// Builds one enemy from its layout record the way the stage builder does.
EnemyController* BuildEnemy(const EnemySetupData& e, const EnemyChapterSkin& skin) {
    // The root is checked before use, so an unknown type ends in a null result. Cells and parts
    // are not reported that way: their templates have to exist.
    Engine::GameObject* root = Engine::Instantiate(Name(e.EnemyType));
    auto* controller = root ? root->GetComponent<EnemyController>() : nullptr;
    if (!controller) return nullptr;
    controller->SetTransform(e.EnemyControllorTransform, e.FixedRotation);
    for (const SerializedEnemyCell& c : e.ListEnemyCells) {
        Engine::GameObject* cellObject = Engine::Instantiate(Name(c.EnemyShape), &controller->GetTransform());
        auto* cell = cellObject->GetComponent<EnemyCell>();
        // Applied after parenting, because the stored position is local to the controller.
        Placement::SetTransformBy(cellObject->GetTransform(), c.EnemyCellTransform);
        // Cells are added in record order, and the controllers match their data entries to cells
        // by that order.
        controller->AddCell(*cell);
        cell->SetShapeEnum(c.EnemyShape);
        for (const SerializedEnemyPart& p : c.ListEnemyParts) {
            Engine::GameObject* partObject =
                Engine::Instantiate(Name(c.EnemyShape, p.EnemyPart), &cell->GetTransform());
            auto* part = partObject->GetComponent<EnemyParts>();
            Placement::SetTransformBy(partObject->GetTransform(), p.EnemyPartTransform);
            // The skin is applied to every part on its own, before the part joins its cell.
            part->SetSkin(skin);
            cell->AddPart(*part);
        }
    }
    // Comes last because the data is handed out to cells that must already exist. With fewer
    // entries than cells a moving controller logs a warning and leaves the rest at their defaults.
    controller->SetData(e.Data);
    return controller;
}

// Parts keep the given order and get a default transform, so a caller can later pick one by index,
// as the gallery does to shift a weak spot.
SerializedEnemyCell CellOf(EEnemyShape shape, Engine::Vec2 at, std::initializer_list<EEnemyPart> parts) {
    SerializedEnemyCell cell;
    cell.EnemyShape = shape;
    cell.EnemyCellTransform.LocalPosition = at;
    for (EEnemyPart p : parts) cell.ListEnemyParts.push_back({p, {}});
    return cell;
}

TEST(EnemiesEnemyTemplates, EveryKindShapeAndPartBuildsItsComponents) {
    GameTestRuntime rt;
    rt.AddSystem<Engine::PhysicsSystem>(Engine::PhysicsSettings::LoadFile(ContentDirectory::PathOf("physics.json")));
    Engine::LogCapture log;
    RegisterEnemyTemplates(rt.Templates(), ContentDirectory::PathOf("templates/enemies.json"));

    // Expected number of shields for each shield type; the split and double forms carry two.
    const std::pair<EEnemyType, int> shields[] = {{EEnemyType::Shield_Half, 1},
                                                  {EEnemyType::Shield_Split, 2},
                                                  {EEnemyType::Shield_CType, 1},
                                                  {EEnemyType::Shield_Double, 2}};
    // Walks the enum itself, so a newly added type without a template fails here without any
    // change to the test.
    for (const auto& t : EnumEntries<EEnemyType>()) {
        Engine::GameObject* o = Engine::Instantiate(Name(t.value));
        ASSERT_NE(o, nullptr) << t.name;
        auto* controller = o->GetComponent<EnemyController>();
        ASSERT_NE(controller, nullptr) << t.name;
        // The controller must know its own type, since the template and not the caller sets it.
        EXPECT_EQ(controller->EnemyType, t.value) << t.name;
    }
    // The loop above asks only for the base controller; these types also need the class that moves
    // or runs them.
    EXPECT_NE(Engine::Instantiate(Name(EEnemyType::Boss))->GetComponent<BossEnemy>(), nullptr);
    EXPECT_NE(Engine::Instantiate(Name(EEnemyType::LineFollow))->GetComponent<MovingEnemyController>(), nullptr);
    EXPECT_TRUE(Engine::Instantiate(Name(EEnemyType::MoveRound))->GetComponent<AroundingEnemyController>()->anchor);
    for (const auto& [type, count] : shields) {
        auto* controller = Engine::Instantiate(Name(type))->GetComponent<ShieldEnemyController>();
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(static_cast<int>(controller->Shields.size()), count) << EnumName(type);
    }

    for (const auto& s : EnumEntries<EEnemyShape>()) {
        Engine::GameObject* cell = Engine::Instantiate(Name(s.value));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->GetComponent<EnemyCell>()->EnemyShape, s.value);
        // Comparing two booleans checks both directions: Follower must have this component and no
        // other shape may.
        EXPECT_EQ(cell->GetComponent<QueueFollowEnemyCell>() != nullptr, s.value == EEnemyShape::Follower);
        EXPECT_EQ(cell->GetComponent<CircleFollowEnemyCell>() != nullptr, s.value == EEnemyShape::Arounder);
        // Every shape is crossed with every part, even pairs that the layouts in this test never
        // use.
        for (const auto& p : EnumEntries<EEnemyPart>()) {
            const std::string name = Name(s.value, p.value);
            Engine::GameObject* o = Engine::Instantiate(name);
            ASSERT_NE(o, nullptr) << name;
            auto* part = o->GetComponent<EnemyParts>();
            ASSERT_NE(part, nullptr) << name;
            EXPECT_EQ(o->Layer(), LayerIndex(ELayer::Enemy)) << name;
            EXPECT_NE(o->GetComponent<Engine::Collider2D>(), nullptr) << name;
            // A missing sprite would show only when that sprite type is asked for, so all of them
            // are asked for here.
            for (const auto& type : EnumEntries<ESpriteType>()) {
                EXPECT_NE(part->SkinData->GetSprite(type.value), nullptr) << name << " " << type.name;
            }
            // Layers are no IEnemyPart: the ball raises no part events for them.
            EXPECT_EQ(IEnemyPart::Of(*o) != nullptr, p.value != EEnemyPart::Layer) << name;
            EXPECT_EQ(IDamagable::Of(*o) != nullptr, p.value != EEnemyPart::Layer) << name;
            // Only the core has no weak spots. Layers and armor carry them, and so does the
            // weakpoint part itself.
            const bool carriesSpots = p.value != EEnemyPart::Core;
            EXPECT_EQ(!part->LinkedWeakpoint.empty(), carriesSpots) << name;
            for (const auto& spot : part->LinkedWeakpoint) {
                // The link has to hold in both directions: the part lists the spot, and the spot
                // points back to the part.
                EXPECT_EQ(spot->MotherPart.Get(), part) << name;
                // A fresh spot is unmarked and therefore answers with the kind of its part.
                EXPECT_EQ(IEnemyPart::Of(spot->Owner())->GetEnemyPartType(), part->EnemyPart) << name;
            }
        }
    }
    EXPECT_NE(Engine::Instantiate("Hyper.DottedLinePointer")->GetComponent<DottedLine>(), nullptr);
    EXPECT_NE(Engine::Instantiate("Enemy.WeakPointMarker"), nullptr);
    // This ball is registered together with the enemies, although its name puts it with the balls.
    EXPECT_EQ(Engine::Instantiate("Ball.CutScene")->Layer(), LayerIndex(ELayer::CutScene));
    for (const char* effect :
         {"Effect.CoreExploParticle", "Effect.LayerExploParticle", "Effect.EnemyArmorFragment", "Effect.Portal.A"}) {
        EXPECT_TRUE(rt.Templates().Has(effect)) << effect;
    }
    // Covers the registration too, because the log capture started before it.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

TEST(EnemiesEnemyTemplates, ADamagedLooksFileFallsBackToDefaults) {
    GameTestRuntime rt;
    rt.AddSystem<Engine::PhysicsSystem>(Engine::PhysicsSettings::LoadFile(ContentDirectory::PathOf("physics.json")));
    Engine::LogCapture log;
    Engine::Testing::TempDir dir;
    const auto file = dir / "enemies.json";
    {
        std::FILE* f = std::fopen(file.c_str(), "w");
        // Three faults in one file: a radius that is text, a tint with only two numbers, and a
        // layout that is a number where a structure belongs.
        std::fputs(R"({"parts":{"Core":{"radius":"big","tint":[1,2]}},"shieldLayouts":{"Shield_Half":5}})", f);
        // Closing writes out the buffered text, so it has to happen before the file is read.
        std::fclose(f);
    }
    RegisterEnemyTemplates(rt.Templates(), file.string());
    // The messages name the path inside the file, which leads a content author to the broken
    // entry.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "parts.Core"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "shieldLayouts.Shield_Half"));
    // The entry was damaged, but its template is still registered and complete enough to build a
    // core.
    EXPECT_NE(Engine::Instantiate("EnemyPart.Hexagon.Core")->GetComponent<EnemyCore>(), nullptr);

    // A second registration into the same registry, this time without any file. The shield type
    // whose layout was broken before must still build.
    RegisterEnemyTemplates(rt.Templates(), (dir / "no_such_file.json").string());
    EXPECT_NE(Engine::Instantiate("EnemyController.Shield_Half")->GetComponent<ShieldEnemyController>(), nullptr);
}

// Builds one enemy of every kind on a portrait playfield and writes what a player
// would see to a PNG.
TEST(EnemiesEnemyTemplates, GalleryOfEveryEnemyKindRendersHeadless) {
    auto device = Engine::SdlRenderDevice::Create({true, 720, 1480, "enemies", false, "", "", 16});
    // Skips instead of failing, because a machine without an offscreen device says nothing about
    // the enemies.
    if (!device) GTEST_SKIP() << "no offscreen SDL device";
    GameTestRuntime rt;
    rt.AddSystem<Engine::PhysicsSystem>(Engine::PhysicsSettings::LoadFile(ContentDirectory::PathOf("physics.json")));
    // The render system takes over the device, so from here on it is reached through
    // render.Device().
    auto& render = rt.AddSystem<Engine::RenderSystem>(std::move(device));
    RegisterEnemyTemplates(rt.Templates(), ContentDirectory::PathOf("templates/enemies.json"));
    Engine::GameObject& camera = rt.GetScene().CreateObject("Main Camera");
    camera.GetTransform().SetPosition({0, 0, -10});
    camera.AddComponent<Engine::Camera>().BackgroundColor = {0.015f, 0.012f, 0.045f, 1.0f};

    EnemyChapterSkin skin;
    skin.EnemyBodyColor = {0.55f, 0.85f, 1.0f, 1.0f};
    using P = EEnemyPart;
    // Sized up front because the records are assigned by index: four mixed enemies, then one for
    // each of the four shield types.
    std::vector<EnemySetupData> enemies(8);
    enemies[0] = {
        EEnemyType::Normal, {{-3.6f, 10.5f}, {}, {1, 1}}, {CellOf(EEnemyShape::Triangle, {}, {P::Core, P::Layer})}};
    enemies[1] = {EEnemyType::Boss,
                  {{3.2f, 10.5f}, {}, {1, 1}},
                  {CellOf(EEnemyShape::Octagon, {}, {P::Core, P::Layer, P::Armor})}};
    enemies[2] = {EEnemyType::LineFollow,
                  {{0, 0}, {}, {1, 1}},
                  {CellOf(EEnemyShape::Follower, {-5, 5.5f}, {P::Core, P::Layer}),
                   CellOf(EEnemyShape::Follower, {5, 5.5f}, {P::Core, P::Armor})}};
    // Three points on an open path give four segments, so Index 0 starts the first cell at (-5, 6)
    // and Index 2 starts the second at (5, 4), on the way back.
    enemies[2].Data =
        R"({"List":[{"x":-5,"y":6},{"x":5,"y":6},{"x":5,"y":4}],"loop":false,"Follower":[{"Index":0,"Speed":3},{"Index":2,"Speed":3}]})";
    enemies[3] = {
        EEnemyType::MoveRound,
        {{0, 0.5f}, {}, {1, 1}},
        {CellOf(EEnemyShape::Arounder, {}, {P::Core, P::Layer}), CellOf(EEnemyShape::Arounder, {}, {P::Core}),
         CellOf(EEnemyShape::Arounder, {}, {P::Core, P::Armor})},
        true,
        R"({"Orbit":{"x":1.0,"y":1.0,"z":1.0},"Angle":0.0,"List":[{"Index":0,"Speed":5.4,"Clockwise":false},{"Index":1,"Speed":5.4,"Clockwise":false},{"Index":2,"Speed":5.4,"Clockwise":false}]})"};
    const EEnemyType shieldTypes[] = {EEnemyType::Shield_Half, EEnemyType::Shield_Split, EEnemyType::Shield_CType,
                                      EEnemyType::Shield_Double};
    // Paired with shieldTypes by index, so both arrays must keep the same length and order.
    const Engine::Vec2 shieldAt[] = {{-3.6f, -5.2f}, {3.6f, -5.2f}, {-3.6f, -11.0f}, {3.6f, -11.0f}};
    for (int i = 0; i < 4; ++i) {
        enemies[4 + i] = {shieldTypes[i],
                          {shieldAt[i], {}, {0.8f, 0.8f}},
                          {CellOf(EEnemyShape::Shielder, {}, {P::Core, P::Layer, P::Weakpoint})}};
    }
    // Index 2 is the Weakpoint from the list above. Moved down by 1.3, it no longer lies on top of
    // the core.
    enemies[4].ListEnemyCells[0].ListEnemyParts[2].EnemyPartTransform.LocalPosition = {0.0f, -1.3f};
    enemies[5].ListEnemyCells[0].EnemyShape = EEnemyShape::Square;
    // Replaces the whole part list, so this enemy loses the separate Weakpoint and its spots come
    // from the armor instead. The fourth shield enemy keeps the list from the loop.
    enemies[5].ListEnemyCells[0].ListEnemyParts = {{P::Core, {}}, {P::Armor, {}}};
    enemies[6].ListEnemyCells[0].EnemyShape = EEnemyShape::Hexagon;
    enemies[6].ListEnemyCells[0].ListEnemyParts = {{P::Core, {}}, {P::Layer, {}}, {P::Armor, {}}};
    // ASSERT ends the test at the first record that cannot be built, so the picture is not made
    // from an incomplete set.
    for (const EnemySetupData& e : enemies) ASSERT_NE(BuildEnemy(e, skin), nullptr) << EnumName(e.EnemyType);

    rt.RunFrame();
    Events().QV.ExposeWeakpointByRate.Invoke(1.0f);  // every cell shows a marked spot
    // Lets followers, orbiting cells and shields move away from their starting places before the
    // picture is taken.
    rt.RunFrames(40);
    // A low bound rather than an exact count: it catches an empty or nearly empty picture without
    // tying the test to the artwork.
    EXPECT_GT(render.Device().Stats().triangles, 500);
    Engine::Testing::TempDir dir;
    EXPECT_TRUE(render.Device().SavePng((dir / "enemy_gallery.png").string()));
}

}  // namespace
}  // namespace Quorvel
