#pragma once
// The advertisement chest's button: one of four looks by the cool-down's
// state (a thinking face while the trusted clock connects, no-internet when it
// failed, the countdown "mm:ss" during the cool-down, the watch button when
// ready), kept up to date through its AdTimerController's notifications
// while enabled.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/DateTime.h"
#include "platform/core/Ref.h"

namespace Quorvel::Engine {
class Text;
}

namespace Quorvel {

class AdTimerController;

class AdBoxTimeElement : public Engine::Component {
public:
    enum class ELook { None, ThinkEmoji, FakeButtonWithTimer, AdWatchButton, NoInternet };

    Engine::Ref<Engine::GameObject> ThinkEmoji;
    Engine::Ref<Engine::GameObject> FakeButtonWithTimer;
    Engine::Ref<Engine::GameObject> AdWatchButton;
    Engine::Ref<Engine::GameObject> NoInternet;
    Engine::Ref<Engine::Text> TimerTMP;
    Engine::Ref<AdTimerController> TimerController;
    /// Left of the cool-down at the last display update.
    Engine::TimeSpan RestCoolTime;

    ELook Look() const { return look; }
    const std::string& TimerText() const { return timerText; }

    /// "mm:ss" of `rest` (the minutes component); "00:00" when it is negative.
    static std::string FormatRest(Engine::TimeSpan rest);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(ELook next);
    void ShowCoolTime();
    void UpdateDisplay();

    ELook look = ELook::None;
    std::string timerText;
    Engine::DateTime lastWatchedTime;
};

}  // namespace Quorvel
