/*
 * Switches the daily chest button between its looks as the timer's events arrive and announces
 * whether the chest can be claimed. While enabled it listens to the timer state; each status event
 * picks a look through Show and raises SetDailyBoxReady, with true only for the rewardable one.
 * OnTimerStart fixes the midnight that the OnTimerUpdate countdown runs to.
 */
#include "progression/DailyBoxTimeElement.h"

#include "content/Library.h"
#include "data/PlayDataManager.h"
#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "framework/TextFormats.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "progression/DailyTimerController.h"
#include "time/WorldTimeAPIReciever.h"

namespace Quorvel {

void DailyBoxTimeElement::OnEnable() {
    using T = DailyTimerController;
    T::State().OnConnectingEvent.AddListener(this, [this] {
        Show(ELook::ThinkEmoji);
        Events().QV.SetDailyBoxReady.Invoke(false);
    });
    T::State().OnFailedEvent.AddListener(this, [this] {
        Show(ELook::NoInternet);
        Events().QV.SetDailyBoxReady.Invoke(false);
    });
    T::State().OnCounting.AddListener(this, [this] { OnCounter(); });
    T::State().OnTimerEnd.AddListener(this, [this] { OnCounter(); });
    T::State().OnRewardable.AddListener(this, [this] {
        Show(ELook::ConfirmButtonWithTimer);
        Events().QV.SetDailyBoxReady.Invoke(true);
    });
    T::State().OnWaiting.AddListener(this, [this] {
        Show(ELook::FakeButtonWithTimer);
        Events().QV.SetDailyBoxReady.Invoke(false);
    });
    T::State().OnTimerStart.AddListener(this, [this] { Tomorrow = WorldTimeAPIReciever::Local().Date().AddDays(1); });
    T::State().OnTimerUpdate.AddListener(this, [this] { OnTimerUpdate(); });
    // Comes last so that the listeners above are in place for the events the check leads to.
    if (DailyTimerController* timer = TimerController.Get()) timer->CheckTime();
}

void DailyBoxTimeElement::OnDisable() {
    using T = DailyTimerController;
    // Each event subscribed in OnEnable has to be in this list, or its listener would remain and
    // be added again on the next enable.
    for (Engine::Event<>* e :
         {&T::State().OnConnectingEvent, &T::State().OnFailedEvent, &T::State().OnCounting, &T::State().OnTimerEnd,
          &T::State().OnRewardable, &T::State().OnWaiting, &T::State().OnTimerStart, &T::State().OnTimerUpdate}) {
        e->RemoveListeners(this);
    }
}

void DailyBoxTimeElement::Show(ELook next) {
    look = next;
    const auto set = [next](const Engine::Ref<Engine::GameObject>& o, ELook mine) {
        // Each object is active only for its own look, so one pass also hides the previous look.
        if (Engine::GameObject* g = o.Get()) g->SetActive(next == mine);
    };
    set(ThinkEmoji, ELook::ThinkEmoji);
    set(NoInternet, ELook::NoInternet);
    set(FakeButtonWithCounter, ELook::FakeButtonWithCounter);
    set(ConfirmButtonWithTimer, ELook::ConfirmButtonWithTimer);
    set(FakeButtonWithTimer, ELook::FakeButtonWithTimer);
}

void DailyBoxTimeElement::OnCounter() {
    Show(ELook::FakeButtonWithCounter);
    // The count is for the current local date, so when OnTimerEnd leads here after midnight it is
    // the new day's count.
    counterText = std::to_string(PlayDataManager::GetTodayPlayCount(WorldTimeAPIReciever::Local())) + " / " +
                  std::to_string(Library::PlayCountToUnlockDailyBox);
    if (Engine::Text* text = CounterTMP.Get()) text->SetText(counterText);
    Events().QV.SetDailyBoxReady.Invoke(false);
}

void DailyBoxTimeElement::OnTimerUpdate() {
    // At 21:30 this is 2 hours 30 minutes.
    timerText = TextFormats::ToHHMM(Tomorrow - WorldTimeAPIReciever::Local());
    Engine::Text* text = nullptr;
    // Only the label visible at the moment is written; timerText is kept up to date even when
    // neither is.
    if (AllowTimerTMP.Get() && AllowTimerTMP->Owner().ActiveInHierarchy()) {
        text = AllowTimerTMP.Get();
    } else if (RestTimerTMP.Get() && RestTimerTMP->Owner().ActiveInHierarchy()) {
        text = RestTimerTMP.Get();
    }
    if (text) text->SetText(timerText);
}

}  // namespace Quorvel
