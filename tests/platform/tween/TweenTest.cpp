/*
 * Drives tweens frame by frame through a real runtime and compares positions, progress and
 * callback counts with values computed from the frame count. Durations are chosen to be whole
 * numbers of frames, for instance 0.5 s for 30. A tween is created and configured through a
 * chained handle, and nothing moves until the runtime runs frames, except for calls such as Goto
 * and Complete that apply at once. The handle stays usable after its tween ends and then simply
 * reports it as not alive.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Runtime.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"

using namespace Quorvel::Engine;

// The virtual clock advances 1/60 s per frame; a tween created between frames
// runs one frame delta in each following frame.
namespace {
// The order of the members matters: the object is created in the runtime's scene and the transform
// is taken from the object, so each must be initialised before the next.
struct PlatformTween : ::testing::Test {
    Runtime rt;
    GameObject& go = rt.GetScene().CreateObject("target");
    Transform& t = go.GetTransform();
    float X() const { return go.GetTransform().LocalPosition().x; }
};
}  // namespace

TEST_F(PlatformTween, MoveFollowsItsEaseAndCompletesOnceAtTheDuration) {
    int completed = 0;
    int updates = 0;
    Tween tw =
        Tweens::LocalMove(t, {6, 0, 0}, 0.5f).SetEase(Ease::InQuad).OnComplete([&] { ++completed; }).OnUpdate([&] {
            ++updates;
        });
    // 15 of 30 frames is half the time; InQuad squares it, so the object has covered a quarter of
    // the 6 units.
    rt.RunFrames(15);
    EXPECT_NEAR(X(), 6.0f * 0.25f, 1e-4f) << "InQuad at half time";
    EXPECT_NEAR(tw.Progress(), 0.5f, 1e-4f);
    EXPECT_TRUE(tw.IsPlaying());
    rt.RunFrames(15);
    EXPECT_FLOAT_EQ(X(), 6.0f);
    EXPECT_EQ(completed, 1);
    // One update per frame, including the frame that completes the tween.
    EXPECT_EQ(updates, 30);
    EXPECT_FALSE(tw.IsAlive()) << "handles read dead after completion";
    // Calls on a dead handle do nothing: neither the delay nor Complete revives the tween or fires
    // OnComplete a second time.
    tw.SetDelay(3).Complete();
    rt.RunFrames(5);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(TweenSystem::Of(rt)->ActiveCount(), 0);
}

TEST_F(PlatformTween, GameTimeTweensFollowTheTimeScaleAndUnscaledOnesDoNot) {
    GameObject& other = rt.GetScene().CreateObject("other");
    Tween scaled = Tweens::LocalMove(t, {1, 0, 0}, 1.0f).SetEase(Ease::Linear);
    Tween unscaled = Tweens::LocalMove(other.GetTransform(), {1, 0, 0}, 1.0f).SetEase(Ease::Linear).SetUnscaled(true);
    Time::SetTimeScale(0.5f);
    // 30 frames are 0.5 s of real time but only 0.25 s of game time at half speed.
    rt.RunFrames(30);
    EXPECT_NEAR(X(), 0.25f, 1e-4f);
    EXPECT_NEAR(other.GetTransform().LocalPosition().x, 0.5f, 1e-4f);
    Time::SetTimeScale(0.0f);
    rt.RunFrames(30);
    EXPECT_NEAR(X(), 0.25f, 1e-4f) << "a stopped game clock holds game-time tweens";
    // The unscaled tween has now had 60 frames, its full second, although the game clock stood
    // still for the last 30.
    EXPECT_FALSE(unscaled.IsAlive());
    EXPECT_TRUE(scaled.IsAlive());
}

TEST_F(PlatformTween, DelayWaitsAndTheStartValueIsReadWhenItEnds) {
    Tween tw = Tweens::LocalMove(t, {10, 0, 0}, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f);
    rt.RunFrames(20);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    EXPECT_FLOAT_EQ(tw.Progress(), 0.0f);
    t.SetLocalPosition({4, 0, 0});  // moved by something else during the delay
    // 10 frames use up the rest of the 30-frame delay and 15 are half of the move. The target 10
    // is fixed while the start is read late, so the result is 4 + 6 / 2 = 7.
    rt.RunFrames(10 + 15);
    EXPECT_NEAR(X(), 7.0f, 1e-4f) << "halfway from 4, where it stood when the delay ended";
    rt.RunFrames(15);
    EXPECT_FLOAT_EQ(X(), 10.0f);
}

TEST_F(PlatformTween, LoopModes) {
    struct Case {
        LoopType type;
        int loops;
        float atOneAndAHalfLoops;
        float atEnd;
    };
    // Each loop is 0.5 s (30 frames) of a linear move from 0 to 2.
    for (Case c : {Case{LoopType::Restart, 3, 1.0f, 2.0f}, Case{LoopType::Yoyo, 2, 1.0f, 0.0f},
                   Case{LoopType::Yoyo, 3, 1.0f, 2.0f}, Case{LoopType::Incremental, 3, 3.0f, 6.0f}}) {
        // A runtime per case, so that each starts with its object at the origin and no earlier
        // tweens.
        Runtime local;
        Transform& lt = local.GetScene().CreateObject("o").GetTransform();
        Tween tw = Tweens::LocalMove(lt, {2, 0, 0}, 0.5f).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        local.RunFrames(45);
        EXPECT_NEAR(lt.LocalPosition().x, c.atOneAndAHalfLoops, 1e-3f) << static_cast<int>(c.type) << "/" << c.loops;
        local.RunFrames(30 * c.loops - 45);
        EXPECT_NEAR(lt.LocalPosition().x, c.atEnd, 1e-4f) << static_cast<int>(c.type) << "/" << c.loops;
        EXPECT_FALSE(tw.IsAlive());
    }
}

TEST_F(PlatformTween, InfiniteYoyoKeepsGoingUntilKilledAndProgressIsPerLoop) {
    Tween tw = Tweens::LocalMove(t, {1, 0, 0}, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    rt.RunFrames(30 * 7 + 15);  // half way through the eighth loop, a backward one
    EXPECT_NEAR(X(), 0.5f, 1e-3f);
    EXPECT_NEAR(tw.Progress(), 0.5f, 1e-3f);
    // 15 + 9 frames are 0.8 of the loop, and running backward from 1 that is 0.2.
    rt.RunFrames(9);
    EXPECT_NEAR(X(), 0.2f, 1e-3f);
    // An endless tween has no final loop to jump to, so Complete finishes the one in progress.
    tw.Complete();
    EXPECT_FLOAT_EQ(X(), 0.0f) << "Complete ends the current (backward) loop";
    EXPECT_FALSE(tw.IsAlive());
}

TEST_F(PlatformTween, PauseGotoAndKill) {
    bool completed = false;
    Tween tw = Tweens::LocalMove(t, {4, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { completed = true; });
    rt.RunFrames(15);
    tw.Pause();
    EXPECT_FALSE(tw.IsPlaying());
    // Paused frames do not count: X stays at the quarter of 4 reached before the pause.
    rt.RunFrames(30);
    EXPECT_NEAR(X(), 1.0f, 1e-4f);
    tw.Goto(0.75f);
    EXPECT_FLOAT_EQ(X(), 3.0f) << "Goto applies at once, even while paused";
    tw.Play();
    // Play continues from the Goto position: 0.75 s plus 6 frames is 0.85 s, or 3.4 of 4 units.
    rt.RunFrames(6);
    EXPECT_NEAR(X(), 3.4f, 1e-4f);
    tw.Kill();
    rt.RunFrames(30);
    EXPECT_NEAR(X(), 3.4f, 1e-4f);
    EXPECT_FALSE(completed) << "a plain kill skips OnComplete";

    Tween other = Tweens::Scale(t, 3.0f, 1.0f);
    // Returns how many tweens it completed; the move killed above no longer counts.
    EXPECT_EQ(Tweens::CompleteAll(go), 1);
    EXPECT_FLOAT_EQ(t.LocalScale().y, 3.0f);
    EXPECT_FALSE(other.IsAlive());
}

TEST_F(PlatformTween, DestroyingTheOwnerKillsItsTweensSilently) {
    bool completed = false;
    int updates = 0;
    Tween tw = Tweens::Rotate(t, {0, 0, 90}, 1.0f).OnComplete([&] { completed = true; });
    float alpha = 1.0f;
    Tween fade =
        Tweens::Fade([&] { return alpha; }, [&](float a) { alpha = a; }, 0.0f, 1.0f).SetOwner(go).OnUpdate([&] {
            ++updates;
        });
    rt.RunFrames(10);
    go.Destroy();
    rt.RunFrames(60);  // ASan would catch a write to the freed transform
    EXPECT_FALSE(tw.IsAlive());
    EXPECT_FALSE(fade.IsAlive());
    EXPECT_FALSE(completed);
    // 10 frames before the destroy plus one after it, because the object is removed only in the
    // course of the next frame.
    EXPECT_EQ(updates, 11) << "the frame of the destroy still ran";
    EXPECT_EQ(TweenSystem::Of(rt)->ActiveCount(), 0);
}

TEST_F(PlatformTween, CallbacksMayChainNewTweensWhichStartNextFrame) {
    std::vector<float> seen;
    Tweens::LocalMove(t, {1, 0, 0}, 0.1f).SetEase(Ease::Linear).OnComplete([&] {
        Tweens::LocalMove(t, {0, 0, 0}, 0.1f).SetEase(Ease::Linear).OnUpdate([&] { seen.push_back(X()); });
    });
    // 0.1 s is 6 frames, so the first move completes in the last of them. The tween made in its
    // callback must not also run in that frame, or it would already have recorded a value.
    rt.RunFrames(6);
    EXPECT_FLOAT_EQ(X(), 1.0f);
    EXPECT_TRUE(seen.empty());
    rt.RunFrames(6);
    ASSERT_EQ(seen.size(), 6u);
    // The first recorded value is one frame of six on the way from 1 back to 0.
    EXPECT_NEAR(seen.front(), 5.0f / 6.0f, 1e-4f);
    EXPECT_FLOAT_EQ(seen.back(), 0.0f);
}

TEST_F(PlatformTween, PunchSwingsTowardTheStrengthAndComesBackToRest) {
    t.SetLocalScale({2, 2, 1});
    Tween punch = Tweens::PunchScale(t, {0.1f, 0.1f, 0}, 0.3f, 10, 1.0f);
    float maxX = 2.0f, minX = 2.0f;
    // Attached after creation but before a frame has run, so no update is missed.
    punch.OnUpdate([&] {
        maxX = std::max(maxX, t.LocalScale().x);
        minX = std::min(minX, t.LocalScale().x);
    });
    rt.RunFrames(18);
    EXPECT_FALSE(punch.IsAlive());
    EXPECT_FLOAT_EQ(t.LocalScale().x, 2.0f);
    EXPECT_FLOAT_EQ(t.LocalScale().z, 1.0f) << "a zero strength axis stays";
    EXPECT_GT(maxX, 2.05f);
    EXPECT_LT(minX, 1.97f) << "elasticity 1 swings past the start";

    // Elasticity 0 never passes the start on the far side.
    t.SetLocalPosition({0, 0, 0});
    // The strength points toward negative x, so the far side is x > 0 and the largest x seen must
    // stay 0.
    Tween rigid = Tweens::PunchPosition(t, {-0.4f, 0, 0}, 0.3f, 10, 0.0f);
    float most = 0.0f;
    rigid.OnUpdate([&] { most = std::max(most, X()); });
    rt.RunFrames(18);
    EXPECT_LE(most, 0.0f);
    EXPECT_FLOAT_EQ(X(), 0.0f);
}

TEST_F(PlatformTween, ShakeRepeatsForTheSameSeedAndEndsAtTheStart) {
    // Each call builds its own runtime from the seed, so the random sequence starts afresh and
    // depends on nothing that ran before.
    auto trace = [](std::uint64_t seed) {
        RuntimeOptions o;
        o.seed = seed;
        Runtime rt(std::move(o));
        Transform& t = rt.GetScene().CreateObject("s").GetTransform();
        t.SetLocalPosition({1, 2, 0});
        Tweens::ShakePosition(t, 0.5f, {0.3f, 0.3f, 0}, 20);
        std::vector<float> xs;
        for (int i = 0; i < 30; ++i) {
            rt.RunFrame();
            xs.push_back(t.LocalPosition().x);
            // The strength of 0.3 is a hard limit on the offset from the start at x = 1; the small
            // extra only allows for rounding.
            EXPECT_LE(std::abs(t.LocalPosition().x - 1.0f), 0.3f + 1e-5f);
        }
        // 30 frames are the full 0.5 s, after which the start position is restored exactly,
        // without a tolerance.
        EXPECT_EQ(t.LocalPosition(), (Vec3{1, 2, 0}));
        return xs;
    };
    EXPECT_EQ(trace(7), trace(7));
    EXPECT_NE(trace(7), trace(8));
}
