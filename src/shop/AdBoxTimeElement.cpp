/*
 * Shows one of four looks in the ad box, following the ad timer's events while the element is
 * enabled. The time of the last watched ad is loaded on enabling and kept current by the listener
 * added in Awake; the countdown is worked out from it on each update.
 */
#include "shop/AdBoxTimeElement.h"

#include <fmt/format.h>

#include "content/Library.h"
#include "data/PlayDataManager.h"
#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "shop/AdTimerController.h"
#include "time/WorldTimeAPIReciever.h"

namespace Quorvel {

std::string AdBoxTimeElement::FormatRest(Engine::TimeSpan rest) {
    // Once the cooldown has passed the rest is negative and shows as zero; four minutes and five
    // seconds give 04:05.
    if (rest.Ticks() < 0) return "00:00";
    return fmt::format("{:02}:{:02}", rest.Minutes(), rest.Seconds());
}

void AdBoxTimeElement::Awake() {
    Events().QV.LastAdWatchedTimeUpdated.AddListener(this, [this](Engine::DateTime time) { lastWatchedTime = time; });
}

void AdBoxTimeElement::OnEnable() {
    lastWatchedTime = PlayDataManager::GetLastAdWatchDateTime();
    AdTimerController* timer = TimerController.Get();
    if (!timer) {
        // A missing timer is shown in the same way as a failed connection.
        Show(ELook::NoInternet);
        return;
    }
    timer->OnCoolTimeAlreadyEnd.AddListener(this, [this] { Show(ELook::AdWatchButton); });
    timer->OnCoolTimeEnd.AddListener(this, [this] { Show(ELook::AdWatchButton); });
    timer->OnConnectingEvent.AddListener(this, [this] { Show(ELook::ThinkEmoji); });
    timer->OnFailedEvent.AddListener(this, [this] { Show(ELook::NoInternet); });
    timer->OnCoolTimeStart.AddListener(this, [this] { ShowCoolTime(); });
    timer->OnCoolTimeUpdate.AddListener(this, [this] { UpdateDisplay(); });
    // Events raised before the listeners were added are missed, so the first look comes from the
    // timer's present state.
    switch (timer->State) {
        case ETimerState::Failed:
            Show(ELook::NoInternet);
            break;
        case ETimerState::Connecting:
            Show(ELook::ThinkEmoji);
            break;
        case ETimerState::Success:
            if (timer->IsCoolTimeRunning) {
                ShowCoolTime();
            } else {
                Show(ELook::AdWatchButton);
            }
            break;
    }
}

void AdBoxTimeElement::OnDisable() {
    AdTimerController* timer = TimerController.Get();
    if (!timer) return;
    // This list must match the events subscribed to in OnEnable; one left out would gain another
    // listener each time the element is enabled again.
    for (Engine::Event<>* e : {&timer->OnCoolTimeAlreadyEnd, &timer->OnCoolTimeEnd, &timer->OnConnectingEvent,
                               &timer->OnFailedEvent, &timer->OnCoolTimeStart, &timer->OnCoolTimeUpdate}) {
        e->RemoveListeners(this);
    }
}

// Each object is active only if its look is the chosen one, so changing look also switches the
// previous object off.
void AdBoxTimeElement::Show(ELook next) {
    look = next;
    const auto set = [next](const Engine::Ref<Engine::GameObject>& o, ELook mine) {
        if (Engine::GameObject* g = o.Get()) g->SetActive(next == mine);
    };
    set(ThinkEmoji, ELook::ThinkEmoji);
    set(FakeButtonWithTimer, ELook::FakeButtonWithTimer);
    set(AdWatchButton, ELook::AdWatchButton);
    set(NoInternet, ELook::NoInternet);
}

void AdBoxTimeElement::ShowCoolTime() {
    Show(ELook::FakeButtonWithTimer);
    // The countdown shows at once, not only from the ticker's first second.
    UpdateDisplay();
}

void AdBoxTimeElement::UpdateDisplay() {
    // Recomputed from the clock instead of counted down, so missed updates add no drift: an ad
    // watched at 12:00:00 with a five-minute cooldown leaves 02:30 at 12:02:30.
    RestCoolTime = lastWatchedTime + Library::AdCoolTime() - WorldTimeAPIReciever::Local();
    timerText = FormatRest(RestCoolTime);
    if (Engine::Text* text = TimerTMP.Get()) text->SetText(timerText);
}

}  // namespace Quorvel
