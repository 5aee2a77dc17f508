/*
 * Pins down the timing, looping and restart rules of UITween through a probe that logs each drawn
 * progress and counts arrivals at either end. The fixture creates probes in its own scene; a test
 * typically runs one frame, starts a move with Play, ToDestination or ToOrigin, then steps frames
 * of 1/60 s and compares progress, counters and direction. A started move takes its first step
 * inside the starting call, which is why several checks run no frame first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GameTestRuntime.h"
#include "platform/core/Runtime.h"
#include "ui/UITween.h"

namespace Quorvel {
namespace {

/// Records what the tween shows and where it arrives.
class ProbeTween final : public UITween {
public:
    // Values are kept in drawing order, so back() is the latest one drawn and neighbours reveal
    // jumps.
    std::vector<float> shown;
    int destinations = 0;
    int origins = 0;

protected:
    void UpdateTween(float p) override { shown.push_back(p); }
    void OnDestination() override { ++destinations; }
    void OnOrigin() override { ++origins; }
};

class UIUITween : public ::testing::Test {
protected:
    ProbeTween& Make(LoopType mode, float duration) {
        auto& tween = rt.GetScene().CreateObject("Tween").AddComponent<ProbeTween>();
        tween.LoopMode = mode;
        tween.Duration = duration;
        return tween;
    }
    /// Game seconds until the tween stops stepping.
    float SecondsUntilIdle(const UITween& tween) {
        const double start = Engine::Time::GameTime();
        rt.RunUntil([&] { return !tween.IsUpdating(); }, 600);
        return static_cast<float>(Engine::Time::GameTime() - start);
    }

    GameTestRuntime rt;
    // Serves both as the correction for the immediate first step and as the timing tolerance.
    static constexpr float Frame = 1.0f / 60.0f;
};

// Example: from 0.6 upward the remaining length is 0.4, covered at 1 / 0.4 = 2.5 per second, which
// takes 0.16 s. Downward the length is 0.6, which gives 0.36 s.
TEST_F(UIUITween, ResumedMoveTakesDurationTimesRemainingSquared) {
    struct Case {
        float start;
        bool toDestination;
        float expectedSeconds;
    };
    // Duration 1: from p the remaining length is (1 - p) (or p) and the step
    // covers it at 1 / length per second.
    for (const Case& c : {Case{0.0f, true, 1.0f}, Case{0.5f, true, 0.25f}, Case{0.6f, true, 0.16f},
                          Case{0.6f, false, 0.36f}, Case{1.0f, false, 1.0f}}) {
        ProbeTween& tween = Make(LoopType::Once, 1.0f);
        rt.RunFrame();
        // Forcing a value also gives the tween a position, so the downward case at 0.6 starts
        // there and not from the far end.
        tween.ForceProgressValue(c.start);
        c.toDestination ? tween.ToDestination() : tween.ToOrigin();
        // The first step runs at once, inside the starting frame.
        const float seconds = SecondsUntilIdle(tween) + Frame;
        // The end is only noticed on a frame boundary, so the result may be off by one frame, plus
        // a little for rounding.
        EXPECT_NEAR(seconds, c.expectedSeconds, Frame * 1.01f) << c.start << (c.toDestination ? " up" : " down");
        EXPECT_FLOAT_EQ(tween.ProgressValue(), c.toDestination ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ(tween.shown.back(), tween.ProgressValue()) << "the end is shown clamped";
        tween.Owner().Destroy();
    }
}

TEST_F(UIUITween, StepsFollowScaledTime) {
    ProbeTween& tween = Make(LoopType::Once, 0.5f);
    rt.RunFrame();
    Engine::Time::SetTimeScale(0.5f);
    tween.Play();
    // At half speed 30 frames are 0.25 s of game time, half of the 0.5 s Duration. Unscaled steps
    // would already have finished, failing the next check.
    rt.RunFrames(30);
    EXPECT_TRUE(tween.IsUpdating());
    EXPECT_NEAR(tween.ProgressValue(), 0.5f, 0.05f);
    rt.RunFrames(31);
    EXPECT_FALSE(tween.IsUpdating());
}

TEST_F(UIUITween, OnceStopsAtTheDestinationAndPingPongKeepsAlternating) {
    ProbeTween& once = Make(LoopType::Once, 0.2f);
    ProbeTween& pingPong = Make(LoopType::PingPong, 0.2f);
    rt.RunFrame();
    once.Play();
    pingPong.Play();
    rt.RunFrames(120);  // 2 s: ten legs of 0.2 s
    EXPECT_EQ(once.destinations, 1);
    EXPECT_EQ(once.origins, 0);
    EXPECT_FALSE(once.IsUpdating());
    EXPECT_FLOAT_EQ(once.ProgressValue(), 1.0f);

    // Ten legs would ideally give five arrivals at each end; a leg may take an extra frame through
    // rounding, so four are enough.
    EXPECT_GE(pingPong.destinations, 4);
    EXPECT_GE(pingPong.origins, 4);
    // The ends are reached in turn, so neither counter can lead by more than one.
    EXPECT_LE(std::abs(pingPong.destinations - pingPong.origins), 1);
    EXPECT_TRUE(pingPong.IsUpdating());

    pingPong.Owner().SetActive(false);
    // The count is taken after disabling, so any leg completed in the following 60 frames would
    // show up.
    const int legs = pingPong.destinations + pingPong.origins;
    rt.RunFrames(60);
    EXPECT_EQ(pingPong.destinations + pingPong.origins, legs) << "disabling stops it";
}

TEST_F(UIUITween, LoopRestartsFromTheOrigin) {
    ProbeTween& loop = Make(LoopType::Loop, 0.25f);
    rt.RunFrame();
    loop.Play();
    // Four legs of 0.25 s need 60 frames, and one more absorbs rounding.
    rt.RunFrames(61);
    EXPECT_GE(loop.destinations, 4);
    // Jumping back to the start is not an arrival, so OnOrigin must stay silent.
    EXPECT_EQ(loop.origins, 0);
    EXPECT_TRUE(loop.IsUpdating());
    // Every arrival is followed by a fresh start near the origin.
    int restarts = 0;
    // Comparing with 1.0f exactly works because the end is drawn clamped, and a first step of
    // about 1/15 stays below 0.1. Equality with the arrivals also requires the newest one to have
    // restarted already.
    for (std::size_t i = 1; i < loop.shown.size(); ++i) {
        if (loop.shown[i - 1] == 1.0f && loop.shown[i] < 0.1f) ++restarts;
    }
    EXPECT_EQ(restarts, loop.destinations);
}

TEST_F(UIUITween, TinyDurationJumpsButStillRunsEndingAndLoopRule) {
    struct Case {
        LoopType mode;
        int minDestinations, maxDestinations, minOrigins;
    };
    // With one leg per frame, the immediate arrival plus ten frames gives Loop 11 arrivals, and
    // PingPong 6 at the destination and 5 at the origin. The ranges allow slightly fewer.
    for (const Case& c :
         {Case{LoopType::Once, 1, 1, 0}, Case{LoopType::PingPong, 4, 6, 4}, Case{LoopType::Loop, 9, 11, 0}}) {
        // The duration is shorter than a single 1/60 s frame, so no intermediate step is possible.
        ProbeTween& tween = Make(c.mode, 0.005f);
        rt.RunFrame();
        int ended = 0;
        tween.ToDestination([&] { ++ended; });
        EXPECT_FLOAT_EQ(tween.ProgressValue(), 1.0f) << "no frame passes";
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(tween.destinations, 1);
        rt.RunFrames(10);
        EXPECT_GE(tween.destinations, c.minDestinations) << static_cast<int>(c.mode);
        EXPECT_LE(tween.destinations, c.maxDestinations) << static_cast<int>(c.mode);
        EXPECT_GE(tween.origins, c.minOrigins) << static_cast<int>(c.mode);
        tween.Owner().Destroy();
    }
}

TEST_F(UIUITween, PlayRulesPerLoopMode) {
    // PingPong without RestartFromOrigin always starts over from the origin.
    ProbeTween& fresh = Make(LoopType::PingPong, 1.0f);
    rt.RunFrame();
    fresh.ForceProgressValue(0.7f);
    fresh.Play();
    EXPECT_FALSE(fresh.IsReversed());
    EXPECT_LT(fresh.ProgressValue(), 0.1f);

    // With RestartFromOrigin it carries on the way it was going.
    ProbeTween& resume = Make(LoopType::PingPong, 1.0f);
    resume.RestartFromOrigin = true;
    rt.RunFrame();
    resume.ForceProgressValue(0.7f);
    resume.ToOrigin();
    // Stop leaves the direction as it was, and the following Play picks it up.
    resume.Stop();
    resume.Play();
    EXPECT_TRUE(resume.IsReversed());
    EXPECT_LT(resume.ProgressValue(), 0.7f);

    // Once with RestartFromOrigin replays from 0; without it a finished tween stays at the end.
    ProbeTween& again = Make(LoopType::Once, 0.1f);
    rt.RunFrame();
    again.Play();
    rt.RunFrames(10);
    ASSERT_FLOAT_EQ(again.ProgressValue(), 1.0f);
    // Playing from the end arrives again at once: the counter goes to 2 although nothing is left
    // to step.
    again.Play();
    EXPECT_FALSE(again.IsUpdating());
    EXPECT_EQ(again.destinations, 2);
    again.RestartFromOrigin = true;
    again.Play();
    EXPECT_TRUE(again.IsUpdating());
    // The replay's first step covers a sixth of the 0.1 s move, so progress is near 0.17 and not
    // still at 1.
    EXPECT_LT(again.ProgressValue(), 0.5f);
}

TEST_F(UIUITween, ForceProgressClampsAndFirstMovesStartFromTheirFarEnd) {
    ProbeTween& tween = Make(LoopType::Once, 1.0f);
    rt.RunFrame();
    tween.ForceProgressValue(1.7f);
    EXPECT_FLOAT_EQ(tween.ProgressValue(), 1.0f);
    tween.ForceProgressValue(-0.5f);
    EXPECT_FLOAT_EQ(tween.ProgressValue(), 0.0f);
    EXPECT_TRUE(tween.shown.empty()) << "forcing draws nothing";

    // A new probe is needed because forcing has already given the first one a position.
    ProbeTween& down = Make(LoopType::Once, 1.0f);
    rt.RunFrame();
    down.ToOrigin();
    EXPECT_GT(down.ProgressValue(), 0.9f) << "an uninitialized tween goes to the origin from 1";
}

TEST_F(UIUITween, PlayOnEnableStartsWhenShown) {
    auto& go = rt.GetScene().CreateObject("Hidden");
    // Starting inactive lets PlayOnEnable and Duration be set before the object is first enabled;
    // the tween must then be running as soon as SetActive returns.
    go.SetActive(false);
    auto& tween = go.AddComponent<ProbeTween>();
    tween.PlayOnEnable = true;
    tween.Duration = 0.5f;
    rt.RunFrame();
    EXPECT_TRUE(tween.shown.empty());
    go.SetActive(true);
    EXPECT_TRUE(tween.IsUpdating());
}

}  // namespace
}  // namespace Quorvel
