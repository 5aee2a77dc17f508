#pragma once
// The stage timer: counts the stage's time limit down while the stage is live,
// driven by TimerEvent (SetTimer, RunTimer, PauseTimer, ResumeTimer).
//
// The count-down is tied to frames on real time: each tick takes 20 ms +- 5 ms
// off the clock and then waits 0.02 s of real time, so at 60 frames per second
// one tick lands every second frame and the stage clock runs at about 0.6 of
// wall-clock speed. Ticks never catch up after a long frame. Slow motion and
// the game's time scale do not slow it; losing the app's focus stops it.

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/DateTime.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace Quorvel {

class TimerElement;

class TimerController : public Engine::Component {
public:
    Engine::Ref<TimerElement> TimerDisplay;
    /// Shows a count-down number (the large punch number of the last seconds).
    std::function<void(int)> CountDown;

    Engine::TimeSpan RestTime;
    Engine::TimeSpan MaxTime;

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

    void StopTimer();
    bool IsRunning() const { return running.IsRunning(); }
    float Progress() const { return progress; }
    /// Time taken off by the last tick.
    Engine::TimeSpan SpendTime() const { return spendTime; }

private:
    void OnSetTimer(Engine::TimeSpan limit);
    void OnRunTimer();
    void OnPauseTimer();
    Engine::Routine CountDownSequence();
    void Refresh(Engine::TimeSpan t);
    void Announce(Engine::TimeSpan t);

    float progress = 1.0f;
    Engine::RoutineHandle running;
    int timerSec = 0;
    int sec = 0;
    bool response = false;
    float focusTimeScaler = 1.0f;
    Engine::TimeSpan spendTime;
};

}  // namespace Quorvel
