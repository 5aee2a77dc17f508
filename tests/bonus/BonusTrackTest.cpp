/*
 * Checks the rules and numbers behind the bonus track: how the board speeds up, recycles its waves
 * and brakes, how a wave places walls and coins, and how the look settings are read. The motion
 * test plays a full game through BonusField, while the layout test randomizes a single wave many
 * times and passes every result to CheckLayout. The last two tests feed damaged settings and leave
 * out the templates, and expect named errors together with a game that still works.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "GameTestRuntime.h"
#include "bonus/BonusField.h"
#include "bonus/BonusLook.h"
#include "bonus/BonusTemplates.h"
#include "bonus/Wave.h"
#include "content/ContentDirectory.h"
#include "events/GameEvents.h"
#include "events/NodeEvent.h"
#include "events/QVEvent.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/core/Transform.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/PhysicsSystem.h"

namespace Quorvel {
namespace {

using Testing::BonusField;

TEST(BonusGameBoard, TrackAcceleratesToMaxSpeedRecyclesWavesAndBrakesPerFrame) {
    BonusField f;
    f.Play();
    f.ball->SetCollierEnabled(false);  // no wall may end this run
    const Engine::Vec3 offset = f.board->CameraOffset;

    f.rt.RunFrame();
    // The move comes before the acceleration: the first frame covers 20 / 60 at the old speed, and
    // only then does the speed grow by 0.8 / 60.
    EXPECT_NEAR(f.PlatformY(), 20.0f / 60.0f, 1e-4f) << "the first frame moves at StartSpeed";
    EXPECT_NEAR(f.board->Speed(), 20.0f + 0.8f / 60.0f, 1e-4f);

    // One frame has already run, so it is taken off to make ten seconds in all. The speed is then
    // 20 + 0.8 * 10 = 28.
    f.Seconds(10.0 - 1.0 / 60.0);
    EXPECT_NEAR(f.board->Speed(), 28.0f, 0.01f);
    // Distance is 20 * 10 plus half of 0.8 times 10 squared, 240 in all. Adding it up frame by
    // frame falls about 0.07 short, which the tolerance covers.
    EXPECT_NEAR(f.PlatformY(), 20.0f * 10.0f + 0.4f * 100.0f, 0.5f);
    const Engine::Vec3 cam = f.board->BonusGameCam->GetTransform().LocalPosition();
    EXPECT_NEAR(cam.y, f.PlatformY() + offset.y, 1e-3f) << "the camera follows the platform";

    // From 20 to 36 at 0.8 a second takes 20 seconds, so after 25 seconds the limit has been in
    // force for five.
    f.Seconds(15.0);
    EXPECT_FLOAT_EQ(f.board->Speed(), 36.0f) << "the speed stops at MaxSpeed";

    // Every wave passed went round again: indexes are consecutive, the track lies ahead.
    const int next = f.board->WaveRepositioner->NextIndex();
    // By now the platform is near 740, more than 24 wave lengths of 30, so the few waves must have
    // been reused several times.
    EXPECT_GT(next, 20);
    std::vector<int> indexes;
    for (auto& ref : f.mover->Waves) {
        const Wave& wave = *ref;
        indexes.push_back(wave.Index);
        // The position follows from the index alone: a wave with index 20 lies at 630.
        EXPECT_NEAR(wave.GetTransform().LocalPosition().y, 30.0f + 30.0f * wave.Index, 1e-3f);
        EXPECT_GT(wave.GetTransform().LocalPosition().y + 30.0f, f.PlatformY());
    }
    // The list keeps its own order while waves are recycled, so the indexes are sorted before they
    // are compared as a run.
    std::sort(indexes.begin(), indexes.end());
    EXPECT_EQ(indexes, (std::vector<int>{next - 4, next - 3, next - 2, next - 1}));
    for (auto& ref : f.mover->Decos) {
        const float y = ref->GetTransform().LocalPosition().y - f.PlatformY();
        EXPECT_GT(y, -16.0f) << "decoration rows keep up with the view";
        EXPECT_LT(y, 30.0f);
    }

    f.manager->ExplodeBall();
    ASSERT_TRUE(f.rt.RunUntil([&] { return f.board->IsBraking(); }, 120));
    int frames = 0;
    // The limit of 400 frames turns a board that does not stop into a failed check instead of an
    // endless loop.
    while (f.board->IsBraking() && frames < 400) {
        f.rt.RunFrame();
        ++frames;
    }
    // 36 / 0.3 gives 120 frames; a rounding remainder can cost one more.
    EXPECT_NEAR(frames, 121, 1) << "36 less 0.3 a frame";
    const float stoppedAt = f.PlatformY();
    f.Seconds(0.5);
    EXPECT_FLOAT_EQ(f.PlatformY(), stoppedAt);
}

// Checks one layout against the rules; returns the number of gems shown.
int CheckLayout(Wave& wave, bool previousTopHadTwo) {
    int rowWalls[3] = {0, 0, 0};
    // Remembers which lanes the centre row blocks, because the coins are checked against that row
    // and not against the bottom or top one.
    std::array<bool, 3> centreBlocked{};
    const auto rows = wave.Rows();
    for (int r = 0; r < 3; ++r) {
        for (int lane = 0; lane < 3; ++lane) {
            const bool shown = (*rows[r])[lane]->ActiveSelf();
            rowWalls[r] += shown;
            if (r == 1) centreBlocked[lane] = shown;
        }
        EXPECT_LE(rowWalls[r], 2) << "row " << r << " of wave " << wave.Index;
    }
    EXPECT_EQ(rowWalls[0] + rowWalls[1] + rowWalls[2], Wave::WallCountFor(wave.Index)) << "wave " << wave.Index;
    // The bottom row follows directly on the top row of the layout before, so two dense rows in
    // succession are ruled out.
    if (previousTopHadTwo) {
        EXPECT_LT(rowWalls[0], 2) << "two bottom walls after a top row of two";
    }
    // The flag must already describe the new layout, as the next call relies on it.
    EXPECT_EQ(wave.LastTopRowHadTwoWalls(), rowWalls[2] == 2);

    int coins = 0, gems = 0, lanesWithCoins = 0;
    const auto lanes = wave.CoinLanes();
    for (int lane = 0; lane < 3; ++lane) {
        int inLane = 0;
        for (auto& slot : *lanes[lane]) {
            if (!slot->IsCollectable()) continue;
            ++inLane;
            gems += slot->BonusType() == EPayment::Gem;
        }
        if (inLane > 0) {
            ++lanesWithCoins;
            EXPECT_FALSE(centreBlocked[lane]) << "coins in a lane the centre row blocks";
        }
        coins += inLane;
    }
    EXPECT_EQ(coins, Wave::ShownCoins);
    EXPECT_EQ(lanesWithCoins, 1);
    EXPECT_LE(gems, 1);
    return gems;
}

TEST(BonusWave, LayoutsFollowTheWallCountAndCoinRules) {
    GameTestRuntime rt;
    rt.AddSystem<Engine::PhysicsSystem>(Engine::PhysicsSettings::LoadFile(ContentDirectory::PathOf("physics.json")));
    RegisterBonusTemplates(rt.Templates());
    Wave& wave = *Engine::Instantiate(BonusWaveTemplate)->GetComponent<Wave>();
    EXPECT_EQ(Wave::WallCountFor(0), 2);
    EXPECT_EQ(Wave::WallCountFor(9), 2);
    EXPECT_EQ(Wave::WallCountFor(10), 3);
    EXPECT_EQ(Wave::WallCountFor(19), 3);
    EXPECT_EQ(Wave::WallCountFor(20), 4);

    int gems = 0;
    for (int index : {0, 9, 10, 19, 20, 57}) {
        // Indexes on both sides of the steps at 10 and 20 are tried, plus one far along the track.
        wave.Index = index;
        for (int i = 0; i < 500; ++i) {
            // Read before RandomizeWave, which replaces the flag. The same wave is laid out again
            // and again, so its own last layout acts as the one before.
            const bool previousTopHadTwo = wave.LastTopRowHadTwoWalls();
            wave.RandomizeWave();
            gems += CheckLayout(wave, previousTopHadTwo);
            // Stops at the first bad layout, which keeps one mistake from printing thousands of
            // messages.
            if (::testing::Test::HasFailure()) return;
        }
    }
    // One wave in ten carries a gem: 300 expected of 3000.
    EXPECT_GT(gems, 220);
    // The standard deviation for 3000 draws at one in ten is about 16, so a margin of 80 is nearly
    // five of them and chance alone hardly ever fails the test.
    EXPECT_LT(gems, 380);
}

TEST(BonusLook, DamagedFieldsAreNamedAndKeepTheirDefaults) {
    Engine::LogCapture log;
    const BonusLook look = BonusLook::LoadFromText(
        R"({"StartSpeed": "fast", "MaxSpeed": 10, "WallSize": [1], "DragInCurve": 5, "GlowColors": ["#FF0000", 3],
            "WallColor": "pink", "PrepareCount": 2})",
        "bonus.json");
    const BonusLook defaults;
    EXPECT_EQ(look.StartSpeed, defaults.StartSpeed);
    // MaxSpeed is a valid number here, but StartSpeed was refused and kept its default, and 10 is
    // compared with that.
    EXPECT_EQ(look.MaxSpeed, defaults.StartSpeed) << "a top speed below the start speed is raised to it";
    EXPECT_EQ(look.WallSize.x, defaults.WallSize.x);
    EXPECT_EQ(look.DragInCurve.Keys().size(), defaults.DragInCurve.Keys().size());
    EXPECT_EQ(look.GlowColors.size(), defaults.GlowColors.size());
    EXPECT_EQ(look.WallColor, defaults.WallColor);
    EXPECT_EQ(look.PrepareCount, 2) << "good fields still apply";
    for (const char* field : {"StartSpeed", "MaxSpeed", "WallSize", "DragInCurve", "GlowColors", "WallColor"}) {
        bool named = false;
        for (const auto& line : log.Lines()) {
            // The file name and the field must stand in the same line, so that an error can be
            // traced to its place.
            named |= line.text.find("bonus.json") != std::string::npos && line.text.find(field) != std::string::npos;
        }
        EXPECT_TRUE(named) << "no error names bonus.json and " << field;
    }

    log.Clear();
    // The text breaks off after the first field, so it does not parse at all, and a field it does
    // not mention must have its default.
    const BonusLook broken = BonusLook::LoadFromText("{\"StartSpeed\": 20,", "bonus.json");
    EXPECT_EQ(broken.MaxSpeed, defaults.MaxSpeed);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "bonus.json"));
}

// Without its templates the board has no track and no ball: each miss is named
// and a game still hands the run back.
TEST(BonusGameTemplates, MissingTemplatesAreNamedAndTheGameStillEnds) {
    GameTestRuntime rt;
    rt.AddSystem<Engine::PhysicsSystem>(Engine::PhysicsSettings::LoadFile(ContentDirectory::PathOf("physics.json")));
    // Capturing starts before the game is built, so errors raised while building count as well as
    // those of the first frame.
    Engine::LogCapture log;
    BonusGameManager& manager = *BuildBonusGame(rt.GetScene(), nullptr).GetComponent<BonusGameManager>();
    rt.RunFrame();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Bonus.Ball"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Bonus.Wave"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Bonus.Deco"));

    int drops = 0;
    // The listener needs an owner, and a bare component in the scene serves as one.
    Engine::Component& spy = rt.GetScene().CreateObject("Spy").AddComponent<Engine::Component>();
    Events().Node.OnReadyToDropBall.AddListener(&spy, [&] { ++drops; });
    Events().QV.RunBonusGame.Invoke(false);
    manager.StartBonusGame();
    rt.RunFrames(30);
    manager.ExplodeBall();
    // The result of the wait is not used: if the ball is not dropped in time, the count below is 0
    // and fails.
    rt.RunUntil([&] { return drops > 0; }, 600);
    EXPECT_EQ(drops, 1);
}

}  // namespace
}  // namespace Quorvel
