/*
 * Runs the stage timer against the frame clock and listens to what it announces. Tests send
 * SetTimer before RunTimer, then run frames and compare the remaining time with the sounds,
 * numbers and end events collected by the fixture. Stage time passes slower than wall time: at 60
 * frames per second a tick of about 20 ms comes every second frame, so one wall second takes off
 * about 0.6 s.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GameTestRuntime.h"
#include "SeamFakes.h"
#include "events/AudioEvent.h"
#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "events/TimerEvent.h"
#include "platform/core/Runtime.h"
#include "play/RunSeams.h"
#include "play/TimerController.h"
#include "play/TimerElement.h"
#include "state/GameState.h"
#include "types/EClip.h"

using namespace Quorvel;
using Engine::TimeSpan;

namespace {
// A timer with its display on one object, plus spies on what it raises.
struct TimerFixture {
    GameTestRuntime rt;
    TimerController* timer = nullptr;
    Engine::GameObject* spy = nullptr;
    std::vector<EClip> uiSounds;
    std::vector<int> countDownNumbers;
    int ends = 0;
    TimeSpan attackTime;

    TimerFixture() {
        Engine::GameObject& go = rt.GetScene().CreateObject("Timer");
        auto& display = go.AddComponent<TimerElement>();
        timer = &go.AddComponent<TimerController>();
        timer->TimerDisplay = Engine::Ref<TimerElement>(display);
        // This callback and the listeners below capture the fixture's address, so the fixture has
        // to stay where it was built while events can still arrive.
        timer->CountDown = [this](int n) { countDownNumbers.push_back(n); };
        spy = &rt.GetScene().CreateObject("Spy");
        Events().Audio.PlayUI.AddListener(spy, [this](EClip c) { uiSounds.push_back(c); });
        Events().Timer.OnTimerEnd.AddListener(spy, [this] { ++ends; });
        Events().QV.AddTimeOnAttackMode.AddListener(spy, [this](TimeSpan t) { attackTime += t; });
    }
    // Removes a play-run fake that a test may have installed. The destructor body runs before the
    // members are destroyed, so the runtime still exists at this point.
    ~TimerFixture() { UninstallSeam<IPlayRun>(); }
};
}  // namespace

TEST(PlayTimerController, SixtySecondsRunOutAfterAboutOneHundredSecondsOfWallClock) {
    TimerFixture f;
    struct TimeAttack final : IPlayRun {
        bool IsTimeAttackRun() override { return true; }
    };
    InstallFake<IPlayRun, TimeAttack>();
    Events().Timer.SetTimer.Invoke(TimeSpan::FromSeconds(60));
    Events().Timer.RunTimer.Invoke();
    // The limit of 7200 frames is 120 s of wall time, which leaves room above the expected 100 s.
    EXPECT_TRUE(f.rt.RunUntil([&] { return f.ends > 0; }, 60 * 120));
    // 3000 ticks of 20 ms +- 5 ms, one every second frame at 60 frames per second.
    EXPECT_NEAR(Engine::Time::Realtime(), 100.0, 4.0);
    EXPECT_EQ(f.timer->RestTime, TimeSpan::Zero()) << "the last tick takes exactly what is left";
    EXPECT_EQ(f.ends, 1);
    // The sum is compared exactly: a last tick that took its full length instead of the remainder
    // would push the total past 60 s.
    EXPECT_EQ(f.attackTime, TimeSpan::FromSeconds(60)) << "time attack is fed every tick";
}

TEST(PlayTimerController, AnnouncesTheWarningAndTheLastNineSecondsOnce) {
    TimerFixture f;
    Events().Timer.SetTimer.Invoke(TimeSpan::FromSeconds(20));
    Events().Timer.RunTimer.Invoke();
    // 20 s of stage time need about 33 s of wall time, well inside the 60 s limit.
    f.rt.RunUntil([&] { return f.ends > 0; }, 60 * 60);
    int warnings = 0, ticks = 0;
    for (EClip c : f.uiSounds) {
        // Each comparison adds 1 when it matches and 0 otherwise.
        warnings += c == EClip::SFX_TimerWarning;
        ticks += c == EClip::SFX_TimerCountdown;
    }
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(ticks, 9 + 1) << "nine count-down ticks and the final sound";
    EXPECT_EQ(f.countDownNumbers, (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1}));
}

TEST(PlayTimerController, NoAnnouncementWhileAMinuteOrMoreIsLeft) {
    TimerFixture f;
    Events().Timer.SetTimer.Invoke(TimeSpan(0, 1, 30));
    Events().Timer.RunTimer.Invoke();
    // 24 s off 90 leaves about 66 s, so the run stops short of the minute mark.
    f.rt.RunFrames(60 * 40);  // about 24 s of stage time: still above one minute
    EXPECT_TRUE(f.uiSounds.empty());
    EXPECT_GT(f.timer->RestTime, TimeSpan::FromSeconds(60));
}

TEST(PlayTimerController, RunPauseAndFocusControlTheCountDown) {
    TimerFixture f;
    Events().Timer.SetTimer.Invoke(TimeSpan::FromSeconds(30));
    // Display and controller sit on the same object, so this deactivates both, and the start
    // request has to be refused.
    f.timer->TimerDisplay->Owner().SetActive(false);
    Events().Timer.RunTimer.Invoke();
    EXPECT_FALSE(f.timer->IsRunning()) << "a hidden display does not start";
    f.timer->TimerDisplay->Owner().SetActive(true);

    Events().Timer.RunTimer.Invoke();
    f.rt.RunFrames(60);
    Events().Timer.RunTimer.Invoke();  // already running: ignored
    const TimeSpan afterOneSecond = f.timer->RestTime;
    // 60 frames hold 30 ticks of about 20 ms, so about 0.6 s is gone. A second start that doubled
    // the tick rate would show up only in later frames.
    EXPECT_NEAR(afterOneSecond.TotalSeconds(), 30.0 - 0.6, 0.1);

    Events().Timer.PauseTimer.Invoke();
    f.rt.RunFrames(120);
    EXPECT_EQ(f.timer->RestTime, afterOneSecond);

    int pauses = 0;
    struct Pauses final : IPlayRun {
        explicit Pauses(int& pauses) : pauses(pauses) {}
        void RequestPause() override { ++pauses; }
        int& pauses;
    };
    // Installed only now, so the count covers just the pause request caused by losing focus.
    InstallFake<IPlayRun, Pauses>(pauses);
    Events().Timer.ResumeTimer.Invoke();
    f.rt.SetFocus(false);
    const TimeSpan atFocusLoss = f.timer->RestTime;
    f.rt.RunFrames(60);
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(f.timer->RestTime, atFocusLoss) << "without focus the ticks take nothing off";
    f.rt.SetFocus(true);
    // The fake refers to the local counter, which is destroyed before the fixture is, so it is
    // removed here rather than left to the fixture's destructor.
    UninstallSeam<IPlayRun>();
}
