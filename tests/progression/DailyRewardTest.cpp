/*
 * Checks when the daily chest may be opened and when a new day is announced. Finished runs are
 * counted in PlayDataManager for the day given by WorldTimeAPIReciever, DailyTimerController
 * compares them with the time, and DailyBoxTimeElement shows the result. Tests move the device
 * clock instead of waiting, then step frames so that the controllers notice.
 */
#include <gtest/gtest.h>

#include "ProgressionFixture.h"
#include "data/PlayDataManager.h"
#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "progression/DailyBoxTimeElement.h"
#include "progression/DailyTimerController.h"
#include "progression/DailyTimerControllerState.h"
#include "progression/DayPassChecker.h"
#include "time/WorldTimeAPIReciever.h"

namespace Quorvel {

// Adds a clock that already has a time, a recorder for the ready event, and helpers that build the
// shop timer with its button.
class ProgressionDailyReward : public ProgressionFixture {
protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        Engine::GameObject& clock = runtime->GetScene().CreateObject("Clock");
        clock.SetActive(false);
        clock.AddComponent<WorldTimeAPIReciever>().SetByLocalTime();
        // The parameter hides the field of the same name, so the field has to be written through
        // this->.
        Events().QV.SetDailyBoxReady.AddListener(store, [this](bool ready) { this->ready = ready; });
    }
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60.0); ++i) runtime->RunFrame();
    }
    /// The shop view with its timer and the chest button's display.
    DailyBoxTimeElement& BuildDisplay() {
        Engine::GameObject& shop = runtime->GetScene().CreateObject("Shop");
        timer = &shop.AddComponent<DailyTimerController>();
        Engine::GameObject& button = runtime->GetScene().CreateObject("DailyButton");
        // The button stays off until its timer is assigned and the shop has run a frame, so the
        // display first becomes active with a working timer behind it.
        button.SetActive(false);
        auto& display = button.AddComponent<DailyBoxTimeElement>();
        display.TimerController = Engine::Ref<DailyTimerController>(timer);
        runtime->RunFrame();
        button.SetActive(true);
        return display;
    }
    void FinishRuns(int n) {
        // Changes only the stored count. A display already built shows it after the test calls
        // CheckTime.
        for (int i = 0; i < n; ++i) PlayDataManager::AddTodayPlayCount(WorldTimeAPIReciever::Local());
    }

    // Null until BuildDisplay runs, so CheckTime may be called only after that.
    DailyTimerController* timer = nullptr;
    bool ready = false;
};

TEST_F(ProgressionDailyReward, ChestOpensAfterTheThirdRunAndWaitsForMidnightOnceOpened) {
    FinishRuns(2);
    DailyBoxTimeElement& display = BuildDisplay();
    EXPECT_EQ(display.Look(), DailyBoxTimeElement::ELook::FakeButtonWithCounter);
    EXPECT_EQ(display.CounterText(), "2 / 3");
    EXPECT_FALSE(ready);

    FinishRuns(1);
    timer->CheckTime();
    EXPECT_EQ(display.Look(), DailyBoxTimeElement::ELook::ConfirmButtonWithTimer);
    EXPECT_TRUE(ready);
    EXPECT_TRUE(DailyTimerController::State().IsTimerRunning);

    // Opened (by the shop): the countdown to midnight, 13:30 left at 10:30.
    PlayDataManager::SetTodayDailyBoxOpen(WorldTimeAPIReciever::Local());
    timer->CheckTime();
    EXPECT_EQ(display.Look(), DailyBoxTimeElement::ELook::FakeButtonWithTimer);
    EXPECT_FALSE(ready);
    Seconds(1.1);
    // Only the hours are compared, because the minutes and seconds are already running down from
    // 13:30.
    EXPECT_EQ(display.TimerText().substr(0, 2), "13");

    // Past midnight the counter is back, at zero runs for the new day.
    runtime->Device().SetUtcNow(Engine::DateTime(2026, 12, 23, 23, 59, 59));
    // The clock was set one second before midnight, so 2.5 s of frames carry it into the next day.
    Seconds(2.5);
    EXPECT_FALSE(DailyTimerController::State().IsTimerRunning);
    EXPECT_EQ(display.Look(), DailyBoxTimeElement::ELook::FakeButtonWithCounter);
    EXPECT_EQ(display.CounterText(), "0 / 3");
}

TEST_F(ProgressionDailyReward, WithoutTrustedTimeTheChestIsNeverAvailable) {
    // A new program whose clock has had no answer yet.
    Restart();
    // Restart destroys the object that owned the SetUp listener, so the listener is attached again
    // to the new store. It also boots without SetUp, so no clock object is created this time.
    Events().QV.SetDailyBoxReady.AddListener(store, [this](bool ready) { this->ready = ready; });
    FinishRuns(3);
    DailyBoxTimeElement& display = BuildDisplay();
    EXPECT_NE(display.Look(), DailyBoxTimeElement::ELook::ConfirmButtonWithTimer);
    // Either look is accepted; what matters is that three finished runs alone do not offer the
    // chest.
    EXPECT_TRUE(display.Look() == DailyBoxTimeElement::ELook::ThinkEmoji ||
                display.Look() == DailyBoxTimeElement::ELook::NoInternet);
    EXPECT_FALSE(ready);
}

TEST_F(ProgressionDailyReward, DayChangeIsRaisedOncePerNewDay) {
    int changes = 0;
    Events().QV.OnDayChanged.AddListener(store, [&] { ++changes; });
    runtime->GetScene().CreateObject("DayPass").AddComponent<DayPassChecker>();
    // Gives the checker time to see the current day first; starting up must not count as a change.
    Seconds(3.0);
    EXPECT_EQ(changes, 0);
    runtime->Device().SetUtcNow(Engine::DateTime(2026, 12, 24, 0, 0, 1));
    // Three seconds within the new day must raise the event once, not on every check.
    Seconds(3.0);
    EXPECT_EQ(changes, 1);
}

}  // namespace Quorvel
