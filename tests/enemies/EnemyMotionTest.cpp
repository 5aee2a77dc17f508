/*
 * Spawns enemy controllers with their cells, feeds them JSON, runs frames and compares positions,
 * angles and orbit fractions with values worked out by hand. MotionScene must exist before
 * anything is spawned, because it registers the templates that Spawn looks up by name. A typical
 * test spawns, calls SetData, and only then runs frames, since motion begins with the first
 * frames. Scenes are not shared between tests, and the path cases build a new one each. The last
 * test needs no scene, as it only converts records to text and back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "GameTestRuntime.h"
#include "content/ContentDirectory.h"
#include "data/SaveJson.h"
#include "enemies/AroundingEnemyController.h"
#include "enemies/CircleFollowEnemyCell.h"
#include "enemies/DottedLine.h"
#include "enemies/EnemyControllerData.h"
#include "enemies/EnemyShield.h"
#include "enemies/EnemyTemplates.h"
#include "enemies/MovingEnemyController.h"
#include "enemies/QueueFollowEnemyCell.h"
#include "enemies/ShieldEnemyController.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/LineRenderer.h"
#include "stage/SerializedTransform.h"

namespace Quorvel {
namespace {

using Engine::Vec2;
using Segment = QueueFollowEnemyCell::Segment;

// A runtime with the enemy templates, building controllers the way the stage builder does.
struct MotionScene {
    GameTestRuntime rt;
    // Physics and templates are both set up from the content folder, so these tests run on the
    // game's real settings and enemy definitions.
    MotionScene() {
        rt.AddSystem<Engine::PhysicsSystem>(
            Engine::PhysicsSettings::LoadFile(ContentDirectory::PathOf("physics.json")));
        RegisterEnemyTemplates(rt.Templates(), ContentDirectory::PathOf("templates/enemies.json"));
    }

    // Instantiates the controller, parents each cell to it and registers the cell through AddCell,
    // so Cells[i] is the cell made in pass i. Controller must be a component the named template
    // carries, because the lookup result is dereferenced at once. Parenting alone is not enough:
    // the controller works on the cells it was given.
    template <class Controller>
    Controller& Spawn(const std::string& type, const std::string& cellShape, int cells) {
        Engine::GameObject* root = Engine::Instantiate("EnemyController." + type);
        auto& controller = *root->GetComponent<Controller>();
        for (int i = 0; i < cells; ++i) {
            Engine::GameObject* cell = Engine::Instantiate("EnemyCell." + cellShape, &controller.GetTransform());
            controller.AddCell(*cell->GetComponent<EnemyCell>());
        }
        return controller;
    }
};

// The tolerance is a distance, not a limit for each axis, and a distance equal to it still counts
// as near.
bool Near(Vec2 a, Vec2 b, float tolerance = 1e-3f) {
    return Vec2::Distance(a, b) <= tolerance;
}

TEST(EnemiesMovingEnemyController, PathsGiveTheirSegmentsInTravelOrder) {
    const Vec2 a{-4, 6}, b{4, 6}, c{4, 2};
    struct Case {
        const char* name;
        const char* data;
        std::vector<Segment> segments;
    };
    // With n points an open path gives 2(n - 1) segments, since it runs out and back, and a closed
    // one gives n. Three points therefore give 4 and 3; a single point gives none, even with loop
    // set.
    const Case cases[] = {
        {"open A-B-C travels back",
         R"({"List":[{"x":-4,"y":6},{"x":4,"y":6},{"x":4,"y":2}],"loop":false})",
         {{a, b}, {b, c}, {c, b}, {b, a}}},
        {"closed A-B-C",
         R"({"List":[{"x":-4,"y":6},{"x":4,"y":6},{"x":4,"y":2}],"loop":true})",
         {{a, b}, {b, c}, {c, a}}},
        {"one point is no path", R"({"List":[{"x":-4,"y":6}],"loop":true})", {}},
    };
    for (const Case& k : cases) {
        MotionScene s;
        auto& controller = s.Spawn<MovingEnemyController>("LineFollow", "Follower", 1);
        controller.SetData(k.data);
        const auto segments = controller.BuildSegments();
        // Must stop the case on a mismatch, because the loop below indexes the expected list by
        // the actual size.
        ASSERT_EQ(segments.size(), k.segments.size()) << k.name;
        for (std::size_t i = 0; i < segments.size(); ++i) {
            EXPECT_TRUE(Near(segments[i].first, k.segments[i].first) && Near(segments[i].second, k.segments[i].second))
                << k.name << " segment " << i;
        }
    }
}

TEST(EnemiesMovingEnemyController, CellsStartAtTheirIndexOffsetAndFollowThePath) {
    MotionScene s;
    auto& controller = s.Spawn<MovingEnemyController>("LineFollow", "Follower", 2);
    controller.SetData(R"({"List":[{"x":-4,"y":6},{"x":4,"y":6},{"x":4,"y":2}],"loop":false,)"
                       R"("Follower":[{"Index":0,"Speed":6.0},{"Index":1,"Speed":6.0}]})");
    // Cells holds the base type, so the cast is needed to reach the path-following state.
    auto* first = dynamic_cast<QueueFollowEnemyCell*>(controller.Cells[0].Get());
    auto* second = dynamic_cast<QueueFollowEnemyCell*>(controller.Cells[1].Get());
    s.rt.RunFrames(2);  // motion starts the frame after spawning
    ASSERT_TRUE(first->IsFollowing());
    EXPECT_NEAR(first->GetTransform().Position().y, 6.0f, 1e-4f);
    EXPECT_GT(first->GetTransform().Position().x, -4.0f) << "A to B";
    // Index 1 places the second cell at B, the start of the second segment, so x stays at 4 while
    // y falls from 6.
    EXPECT_NEAR(second->GetTransform().Position().x, 4.0f, 1e-4f);
    EXPECT_LT(second->GetTransform().Position().y, 6.0f) << "Index 1 starts on B to C";

    // A to B takes 8 / 6 s; after 2 s the first cell is two thirds down B to C.
    s.rt.RunFrames(118);
    EXPECT_NEAR(first->GetTransform().Position().x, 4.0f, 1e-3f);
    // The first 8 units use 1.333 s of the 2 s, and the remaining 0.667 s at speed 6 covers 4
    // units, so the expected y is 2. One frame moves a cell 0.1 units, so the tolerance of 0.15
    // allows for the frame lost before motion starts.
    EXPECT_NEAR(first->GetTransform().Position().y, 6.0f - 4.0f * (2.0f - 8.0f / 6.0f) / (4.0f / 6.0f), 0.15f);

    // The path markers are linked in order and drawn.
    std::vector<DottedLine*> markers = controller.Owner().GetComponentsInChildren<DottedLine>(true);
    // One marker stands on each of the three points, although the open path has four segments.
    ASSERT_EQ(markers.size(), 3u);
    EXPECT_TRUE(markers[0]->IsFirst);
    EXPECT_EQ(markers[0]->Next.Get(), markers[1]);
    EXPECT_TRUE(markers[2]->IsLast());
    // Distance and Degree describe the way to the next marker: A to B is 8 units long, and B to C
    // points straight down, which is -90 degrees.
    EXPECT_NEAR(markers[0]->Distance(), 8.0f, 1e-4f);
    EXPECT_NEAR(markers[1]->Degree(), -90.0f, 1e-3f);
}

TEST(EnemiesMovingEnemyController, MalformedPathsKeepCellsSafe) {
    // Created before the scene so that it also catches messages logged during setup.
    Engine::LogCapture log;
    MotionScene s;
    auto& controller = s.Spawn<MovingEnemyController>("LineFollow", "Follower", 2);
    auto* first = dynamic_cast<QueueFollowEnemyCell*>(controller.Cells[0].Get());
    auto* second = dynamic_cast<QueueFollowEnemyCell*>(controller.Cells[1].Get());
    second->GetTransform().SetPosition({1, 1, 0});

    // A short follower list sets the first cell only; a path with a zero-length segment never stalls the frame.
    controller.SetData(
        R"({"List":[{"x":0,"y":0},{"x":0,"y":0},{"x":3,"y":0}],"loop":true,"Follower":[{"Index":2,"Speed":3.0}]})");
    EXPECT_EQ(first->Index, 2);
    // The second cell has no entry in the list, so it keeps its defaults, Index 0 and Speed 5.4,
    // while the first takes the Index it was given.
    EXPECT_EQ(second->Index, 0);
    EXPECT_FLOAT_EQ(second->Speed, 5.4f);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Follower has 1 entries for 2"));
    // Two equal points make a segment that takes no time to cross. Getting through these frames at
    // all shows that stepping over it ends.
    s.rt.RunFrames(30);
    EXPECT_TRUE(first->IsFollowing());

    // Unreadable data changes nothing and names the member.
    controller.SetData(R"({"List":[{"x":"left","y":0}]})");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "List[0].x"));
    // The closed three-point path from the earlier data is still in place, so a failed read must
    // not leave a half-replaced list behind.
    EXPECT_EQ(controller.BuildSegments().size(), 3u);

    // Fewer than two points: the cells stay where they were placed.
    controller.SetData(R"({"List":[{"x":5,"y":5}],"loop":false})");
    controller.Refresh();
    // Read after the refresh, so the comparison covers only the frames that follow. It is exact
    // because a cell without a path must not move at all.
    const auto placed = second->GetTransform().Position();
    s.rt.RunFrames(10);
    EXPECT_FALSE(second->IsFollowing());
    EXPECT_EQ(second->GetTransform().Position(), placed);
}

TEST(EnemiesAroundingEnemyController, CellsSpreadEvenlyAndWrapAroundTheOrbit) {
    MotionScene s;
    auto& controller = s.Spawn<AroundingEnemyController>("MoveRound", "Arounder", 3);
    controller.SetData(R"({"Orbit":{"x":1.0,"y":1.0,"z":1.0},"Angle":0.0,"List":[)"
                       R"({"Index":0,"Speed":5.4,"Clockwise":false},{"Index":1,"Speed":5.4,"Clockwise":false},)"
                       R"({"Index":2,"Speed":5.4,"Clockwise":true}]})");
    std::vector<CircleFollowEnemyCell*> cells;
    for (const auto& c : controller.Cells) cells.push_back(dynamic_cast<CircleFollowEnemyCell*>(c.Get()));
    // One turn is the circumference divided by the speed: 2 * pi * 2.4 / 5.4 is about 2.79 s, with
    // the radius of 2.4 that is checked further down.
    EXPECT_NEAR(cells[0]->RevolutionDuration(), 2.79f, 0.01f);

    s.rt.RunFrame();  // first run: cell i of 3 starts at i / 3, then moves one frame
    // The share of a turn covered in one frame, about 0.006 here.
    const float step = (1.0f / 60.0f) / cells[0]->RevolutionDuration();
    EXPECT_NEAR(cells[0]->Fraction(), step, 1e-4f);
    EXPECT_NEAR(cells[1]->Fraction(), 1.0f / 3.0f + step, 1e-4f);
    EXPECT_NEAR(cells[2]->Fraction(), 2.0f / 3.0f - step, 1e-4f) << "clockwise runs backwards";
    for (CircleFollowEnemyCell* cell : cells) {
        // Measured in local space, so the radius is taken from the controller, wherever that
        // stands.
        EXPECT_NEAR(cell->GetTransform().LocalPosition().XY().Length(), 2.4f, 1e-3f);
    }

    // A clockwise cell that falls to 0 continues from 1.
    cells[2]->SetFraction(step * 0.5f);
    cells[2]->Move();
    s.rt.RunFrame();
    EXPECT_NEAR(cells[2]->Fraction(), 1.0f - step, 1e-3f);

    // Reads the controller's own output back, which shows that the direction of each cell survives
    // the trip through text.
    const auto data = FromSaveJson<ArounderData>(controller.GetData());
    ASSERT_TRUE(data.has_value());
    ASSERT_EQ(data->List.size(), 3u);
    EXPECT_TRUE(data->List[2].Clockwise);
}

TEST(EnemiesShieldEnemyController, ShieldsTakeTheirDataSpinAndVanishOnDeath) {
    MotionScene s;
    auto& controller = s.Spawn<ShieldEnemyController>("Shield_Split", "Shielder", 1);
    ASSERT_EQ(controller.Shields.size(), 2u);
    controller.SetData(R"([{"Degree":90.0,"Duration":2.0,"Clockwise":true}])");  // one entry for two shields
    EnemyShield& first = *controller.Shields[0];
    EXPECT_FLOAT_EQ(first.CycleDuration, 2.0f);
    EXPECT_FLOAT_EQ(first.GetTransform().LocalEulerAngles().z, 90.0f);
    // The second shield has no entry and keeps its default turn of 3 s.
    EXPECT_FLOAT_EQ(controller.Shields[1]->CycleDuration, 3.0f);

    s.rt.RunFrames(30);  // spinning from the first run: 30 frames of a clockwise 2 s turn
    EXPECT_TRUE(first.IsSpinning());
    // 30 frames are 0.5 s, a quarter of the 2 s turn, so 90 degrees are covered. Clockwise lowers
    // the angle, which takes the shield from 90 to 0.
    EXPECT_NEAR(first.GetTransform().LocalEulerAngles().z, 90.0f - 90.0f, 0.5f);

    controller.OnDeath();
    EXPECT_FALSE(first.IsSpinning());
    EXPECT_FALSE(first.Owner().ActiveSelf());
}

TEST(EnemiesEnemyController, PlacementKeepsOrReplacesTheStoredRotation) {
    MotionScene s;
    // Position and scale are stored in two dimensions; placing fills in z as 0 for the position
    // and 1 for the scale, as the comparisons below expect.
    const SerializedTransform stored{{1.5f, -2.0f}, {0.0f, 0.0f, 30.0f}, {0.8f, 1.2f}};
    auto& fixed = s.Spawn<EnemyController>("Normal", "Square", 1);
    fixed.SetTransform(stored, true);
    EXPECT_EQ(fixed.GetTransform().LocalPosition(), (Engine::Vec3{1.5f, -2.0f, 0.0f}));
    EXPECT_EQ(fixed.GetTransform().LocalScale(), (Engine::Vec3{0.8f, 1.2f, 1.0f}));
    EXPECT_FLOAT_EQ(fixed.GetTransform().LocalEulerAngles().z, 30.0f);

    std::vector<float> angles;
    for (int i = 0; i < 3; ++i) {
        auto& free = s.Spawn<EnemyController>("Normal", "Square", 1);
        // With false only the rotation is replaced; the position still comes from the record.
        free.SetTransform(stored, false);
        EXPECT_FALSE(free.FixedRotation);
        EXPECT_EQ(free.GetTransform().LocalPosition(), (Engine::Vec3{1.5f, -2.0f, 0.0f}));
        angles.push_back(free.GetTransform().LocalEulerAngles().z);
        EXPECT_TRUE(angles.back() >= 0.0f && angles.back() <= 360.0f);
    }
    // A random draw may happen to land on 30, so only all three at 30 counts as proof that the
    // stored angle was kept.
    EXPECT_FALSE(angles[0] == 30.0f && angles[1] == 30.0f && angles[2] == 30.0f);
    EXPECT_NE(angles[0], angles[1]) << "each enemy draws its own angle";
}

TEST(EnemiesControllerData, RecordsRoundTripThroughTheSaveSerializer) {
    const std::string move =
        R"({"List":[{"x":-5.0,"y":9.0},{"x":5.0,"y":9.5}],"loop":true,"Follower":[{"Index":0,"Speed":3.0}]})";
    const auto read = FromSaveJson<MoveEnemyData>(move);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->List[1], (Vec2{5.0f, 9.5f}));
    // Comparing text fixes the written form as well: the order of members must stay, and whole
    // numbers keep their ".0".
    EXPECT_EQ(ToSaveJson(*read), move);
    // Shield data is a bare array at the top level, without an object around it.
    const std::string shields = R"([{"Degree":0.0,"Duration":3.0,"Clockwise":true}])";
    EXPECT_EQ(ToSaveJson(*FromSaveJson<std::vector<ShieldData>>(shields)), shields);
}

}  // namespace
}  // namespace Quorvel
