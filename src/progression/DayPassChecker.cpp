/*
 * Keeps the last trusted date seen and compares it at once on success, then every real second. The
 * first success sets the baseline, so startup raises no event, while a date that moved on during a
 * lost connection is still caught.
 */
#include "progression/DayPassChecker.h"

#include "events/GameEvents.h"
#include "events/QVEvent.h"

namespace Quorvel {

void DayPassChecker::OnSuccess() {
    if (!isTodayInitialized) {
        Today = ValidTime().Date();
        isTodayInitialized = true;
    }
    checkMidnight.Dispose();
    Check();
    checkMidnight = Every(
        1.0, [this] { Check(); }, Engine::TimeKind::Real);
}

void DayPassChecker::Check() {
    const Engine::DateTime day = ValidTime().Date();
    if (day > Today) {
        Today = day;
        Events().QV.OnDayChanged.Invoke();
    }
}

void DayPassChecker::OnConnecting() {
    checkMidnight.Dispose();
}

void DayPassChecker::OnFailed() {
    checkMidnight.Dispose();
}

void DayPassChecker::OnDestroy() {
    checkMidnight.Dispose();
}

}  // namespace Quorvel
