/*
 * Checks how score events become points, floating numbers and gold. A test builds the fixture,
 * raises events on the shared Score channel, and reads back three separate tallies: the static
 * ScoreManager state, the AddScoreManager total and the EarningsManager score. Nothing is passed
 * between the tallies by the test, so equal sums mean that each one hears the same events. Frames
 * have to be run only where floating texts appear or fade.
 */
#include <gtest/gtest.h>

#include <memory>

#include "GameTestRuntime.h"
#include "SeamFakes.h"
#include "content/Library.h"
#include "events/GameEvents.h"
#include "events/ScoreEvent.h"
#include "framework/EffectPool.h"
#include "platform/core/Runtime.h"
#include "platform/render/TextRenderer.h"
#include "play/AddScoreDisplayer.h"
#include "play/AddScoreManager.h"
#include "play/EarningsManager.h"
#include "play/PlayTemplates.h"
#include "play/RunSeams.h"
#include "play/ScoreCalcBalanceData.h"
#include "play/ScoreManager.h"
#include "play/ScoreManagerState.h"
#include "state/GameState.h"

using namespace Quorvel;
using Engine::TimeSpan;

namespace {
ScoreCalcBalanceData TestScores() {
    ScoreCalcBalanceData d;
    d.EnemyAttack = 10;
    d.EnemyKill = 50;
    d.AttackWeakpoint = 30;
    d.ChainKill = 40;
    // The tiers are deliberately out of order: a lookup that took the first limit that fits would
    // pay 100 for 5 s, because the 30 s tier comes first, instead of 500.
    d.TimeReduction = {{30, 100}, {10, 500}, {20, 300}};
    return d;
}

// Puts the three score listeners on one object. The score table and the templates are registered
// before the components are added, and the totals are reset afterwards, so each test starts
// counting from zero.
struct ScoringFixture {
    GameTestRuntime rt;
    ScoreManager* score = nullptr;
    AddScoreManager* floating = nullptr;
    EarningsManager* earnings = nullptr;

    ScoringFixture() {
        Library::Set<ScoreCalcBalanceData>(std::make_shared<const ScoreCalcBalanceData>(TestScores()));
        RegisterPlayTemplates(rt.Templates());
        Engine::GameObject& go = rt.GetScene().CreateObject("Scoring");
        score = &go.AddComponent<ScoreManager>();
        floating = &go.AddComponent<AddScoreManager>();
        earnings = &go.AddComponent<EarningsManager>();
        ScoreManager::ResetScore();
        floating->SetAsPlayingGame(true);
        earnings->ResetManager();
        struct BallAt final : IPlayRun {
            std::optional<Engine::Vec3> MainBallPosition() override { return Engine::Vec3{1, 2, 0}; }
        };
        // The fake overrides only the ball position, which gives position queries a fixed answer
        // without a real run.
        InstallFake<IPlayRun, BallAt>();
    }
    // Counts only texts in use: those returned to the pool are no longer found, which is why the
    // count can be 0 while two sit idle.
    int FloatingTexts() { return static_cast<int>(rt.GetScene().FindObjectsOfType<AddScoreDisplayer>().size()); }
};
}  // namespace

TEST(PlayScoring, TimeBonusPaysTheTightestTierTheClearFits) {
    const ScoreCalcBalanceData d = TestScores();
    struct Case {
        double seconds;
        int bonus;
    };
    // Limits are inclusive, so 10 s still earns 500. 15 s misses the 10 s tier and gets the 20 s
    // one, 300. Zero and negative times earn nothing, as does 31 s, beyond the widest tier.
    for (Case c : {Case{-2, 0}, Case{0, 0}, Case{5, 500}, Case{10, 500}, Case{15, 300}, Case{25, 100}, Case{31, 0}}) {
        EXPECT_EQ(d.GetTimeCutScore(TimeSpan::FromSeconds(c.seconds)), c.bonus) << c.seconds << " s";
    }
}

TEST(PlayScoring, EveryListenerCountsTheSameEventsAndAWeakpointCountsTwice) {
    ScoringFixture f;
    Events().Score.AddScoreOnPartHit.Invoke();
    Events().Score.AddScoreOnCoreHit.Invoke();
    Events().Score.AddScoreCombo.Invoke();
    // A weakpoint hit raises its event twice (the weakpoint and the play flow).
    Events().Score.AddScoreOnWeakpointHit.Invoke();
    Events().Score.AddScoreOnWeakpointHit.Invoke();
    // 15 s falls in the 20 s tier and adds 300, so the sum is 10 + 50 + 40 + 2 x 30 + 300 = 460.
    Events().Score.AddScoreOnTimeSave.Invoke(TimeSpan::FromSeconds(15));
    EXPECT_EQ(ScoreManager::State().Attack, 10);
    EXPECT_EQ(ScoreManager::State().Kill, 50);
    EXPECT_EQ(ScoreManager::State().Combo, 40);
    EXPECT_EQ(ScoreManager::State().Weakpoint, 60);
    EXPECT_EQ(ScoreManager::State().Time, 300);
    EXPECT_EQ(ScoreManager::TotalScore(), 460);
    EXPECT_EQ(f.floating->TotalScore(), 460);
    EXPECT_EQ(f.earnings->Score, 460);
}

TEST(PlayScoring, HitsOfOneFrameFloatAsOneNumber) {
    ScoringFixture f;
    for (int i = 0; i < 3; ++i) Events().Score.AddScoreOnPartHit.Invoke();
    f.rt.RunFrame();
    ASSERT_EQ(f.FloatingTexts(), 1);
    auto* shown = f.rt.GetScene().FindObjectOfType<Engine::TextRenderer>();
    EXPECT_EQ(shown->Value, "+30");
    Events().Score.AddScoreOnTimeSave.Invoke(TimeSpan::FromSeconds(5));  // adds to the total only
    Events().Score.AddScoreOnPartHit.Invoke();
    f.rt.RunFrame();
    EXPECT_EQ(f.FloatingTexts(), 2) << "the next frame's hit floats on its own";
    // 70 frames are about 1.17 s at 60 frames per second, enough for both texts to pass their one
    // second.
    f.rt.RunFrames(70);
    EXPECT_EQ(f.FloatingTexts(), 0) << "a text fades out after one second and goes back to its pool";
    EXPECT_EQ(EffectPool<AddScoreDisplayer>::IdleCount(), 2);
}

TEST(PlayScoring, ScoreTurnsIntoGoldAtEachClearAndTheRemainderCarries) {
    ScoringFixture f;
    f.earnings->Score = 125;
    Events().Score.UpdateScoreToGold.Invoke();
    EXPECT_EQ(f.earnings->Gold.Show(), 12);
    EXPECT_EQ(f.earnings->Score, 5);
    // The 5 left over plus 87 gives 92, which pays 9 more gold (12 + 9 = 21) and leaves 2.
    f.earnings->Score += 87;
    Events().Score.UpdateScoreToGold.Invoke();
    EXPECT_EQ(f.earnings->Gold.Show(), 21);
    EXPECT_EQ(f.earnings->Score, 2);

    Events().Score.PickGoldInBonusGame.Invoke();
    EXPECT_EQ(ScoreManager::State().BonusGold, 1);
    EXPECT_EQ(f.earnings->Gold.Show(), 22);
    EXPECT_EQ(ScoreManager::TotalScore(), 0) << "bonus pickups are not score";
}
