/*
 * Shows the time left until the next midnight of the trusted clock. The handler's outcomes drive
 * it: success starts a repeating tick that recomputes and prints the remainder, while the other
 * outcomes and disabling stop the tick.
 */
#include "time/CurrentTimeElement.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace Quorvel {

void CurrentTimeElement::OnAwake() {
    tmp = Owner().GetComponent<Engine::Text>();
    if (!tmp) Engine::Log::Error("Time", "CurrentTimeElement on '{}' has no Text to show", Owner().Name());
}

void CurrentTimeElement::OnSuccess() {
    // Success can be reported again, for instance after focus returns, so the previous ticker ends
    // before a new one starts.
    StopTicker();
    Tomorrow = ValidTime().Date().AddDays(1);
    Tick();
    // Real time: the countdown follows the wall clock, whatever the game's time scale.
    runTime = Every(
        TickSeconds, [this] { Tick(); }, Engine::TimeKind::Real);
}

void CurrentTimeElement::OnConnecting() {
    StopTicker();
    Show(ConnectingText);
}

void CurrentTimeElement::OnFailed() {
    StopTicker();
    Show("");
}

void CurrentTimeElement::OnDisable() {
    // Enabling the object again makes the handler report anew, and its success restarts the
    // ticker.
    StopTicker();
}

void CurrentTimeElement::Tick() {
    const Engine::DateTime now = ValidTime();
    // Once midnight has passed, the target moves to the following one; otherwise the remainder
    // would turn negative.
    if (now.Date() >= Tomorrow) Tomorrow = now.Date().AddDays(1);
    RestTime = Tomorrow - now;
    Show(FormatRestTime());
}

std::string CurrentTimeElement::FormatRestTime() const {
    const auto width = static_cast<std::size_t>(std::count(DigitFormat.begin(), DigitFormat.end(), '0'));
    auto digits = [width](int value) {
        // The sign stays outside the padding: with width 2, 7 becomes "07" and -5 becomes "-05".
        std::string text = std::to_string(value < 0 ? -value : value);
        if (text.size() < width) text.insert(0, width - text.size(), '0');
        return value < 0 ? "-" + text : text;
    };
    const std::string parts[] = {digits(RestTime.Hours()), digits(RestTime.Minutes()), digits(RestTime.Seconds())};
    std::string out;
    for (std::size_t i = 0; i < ClockFormat.size(); ++i) {
        const char c = ClockFormat[i];
        if (c == '{' && i + 2 < ClockFormat.size() && ClockFormat[i + 2] == '}' && ClockFormat[i + 1] >= '0' &&
            ClockFormat[i + 1] <= '2') {
            out += parts[ClockFormat[i + 1] - '0'];
            // Together with the loop's own increment this skips all three characters of the
            // placeholder. Anything else, such as "{3}", is copied as plain text.
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

void CurrentTimeElement::Show(const std::string& text) {
    if (Engine::Text* t = tmp.Get()) t->SetText(text);
}

void CurrentTimeElement::StopTicker() {
    runTime.Dispose();
}

}  // namespace Quorvel
