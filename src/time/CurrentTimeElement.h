#pragma once
// A text counting down to the next midnight of the trusted clock, as
// "hh:mm:ss". It shows "--:--:--" while the time is being fetched and nothing
// when it cannot be had. Put it on an object with an Engine::Text (and,
// optionally, a NIMTimeHandler to choose the clock; one is added otherwise).

#include <string>

#include "platform/core/DateTime.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Text.h"
#include "time/NIMTimeBase.h"

namespace Quorvel {

class CurrentTimeElement : public NIMTimeBase {
public:
    static constexpr const char* ConnectingText = "--:--:--";
    static constexpr double TickSeconds = 0.1;

    /// {0}, {1}, {2}: hours, minutes and seconds of the time left.
    std::string ClockFormat = "{0}:{1}:{2}";
    /// Each number is written with at least as many digits as this has zeros.
    std::string DigitFormat = "00";

    Engine::DateTime Tomorrow;
    Engine::TimeSpan RestTime;

    /// The text element shown (null when the object has none).
    Engine::Text* TMP() const { return tmp.Get(); }

    void OnDisable() override;

protected:
    void OnAwake() override;
    void OnSuccess() override;
    void OnConnecting() override;
    void OnFailed() override;

private:
    void Tick();
    void Show(const std::string& text);
    std::string FormatRestTime() const;
    void StopTicker();

    Engine::Ref<Engine::Text> tmp;
    Engine::Subscription runTime;
};

}  // namespace Quorvel
