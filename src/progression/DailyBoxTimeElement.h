#pragma once
// The daily-chest button: one of five looks by the daily timer's state (a
// thinking face while connecting, no-internet, the run counter "2 / 3", the
// claim button with the countdown, the countdown alone), and the chest's
// readiness for the shop.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/DateTime.h"
#include "platform/core/Ref.h"

namespace Quorvel::Engine {
class Text;
}

namespace Quorvel {

class DailyTimerController;

class DailyBoxTimeElement : public Engine::Component {
public:
    enum class ELook {
        None,
        ThinkEmoji,
        NoInternet,
        FakeButtonWithCounter,
        ConfirmButtonWithTimer,
        FakeButtonWithTimer
    };

    Engine::Ref<Engine::Text> CounterTMP;
    Engine::Ref<Engine::Text> RestTimerTMP;
    Engine::Ref<Engine::Text> AllowTimerTMP;
    Engine::Ref<Engine::GameObject> ThinkEmoji;
    Engine::Ref<Engine::GameObject> FakeButtonWithCounter;
    Engine::Ref<Engine::GameObject> FakeButtonWithTimer;
    Engine::Ref<Engine::GameObject> ConfirmButtonWithTimer;
    Engine::Ref<Engine::GameObject> NoInternet;
    Engine::Ref<DailyTimerController> TimerController;
    Engine::DateTime Tomorrow;

    ELook Look() const { return look; }
    const std::string& CounterText() const { return counterText; }
    const std::string& TimerText() const { return timerText; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(ELook next);
    void OnCounter();
    void OnTimerUpdate();

    ELook look = ELook::None;
    std::string counterText;
    std::string timerText;
};

}  // namespace Quorvel
