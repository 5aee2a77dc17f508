/*
 * Routes the lobby's time-attack calls to the play view. The mode flag is read and written in
 * ResultHooks once a clock has been set, and in LobbyTimeAttack before that. The display calls go
 * to the manager the clock refers to.
 */
#include "play/TimeAttackClock.h"

#include "play/ResultHooks.h"
#include "play/TimeAttackManager.h"
#include "state/GameState.h"

namespace Quorvel {

bool TimeAttackClock::IsTimeAttackMode() {
    // Tests whether a clock was ever set, not whether its manager still exists, so the mode keeps
    // coming from ResultHooks after the manager is gone.
    return State().Clock ? ResultHooks::IsTimeAttackMode() : State().LobbyTimeAttack;
}

void TimeAttackClock::SetTimeAttackMode(bool on) {
    if (State().Clock)
        ResultHooks::SetTimeAttackMode(on);
    else
        State().LobbyTimeAttack = on;
}

void TimeAttackClock::UpdateMode() {
    if (TimeAttackManager* m = Manager()) m->UpdateMode();
}

void TimeAttackClock::SetupMode(EChapter chapter) {
    if (TimeAttackManager* m = Manager()) m->SetupMode(chapter);
}

void TimeAttackClock::ShowNormalModeAndRecord() {
    if (TimeAttackManager* m = Manager()) m->ShowNormalModeAndRecord();
}

void TimeAttackClock::ShowTimeAttackModeAndRecord(EChapter chapter) {
    if (TimeAttackManager* m = Manager()) m->ShowTimeAttackModeAndRecord(chapter);
}

TimeAttackManager* TimeAttackClock::Manager() {
    return State().Clock ? State().Clock->Get() : nullptr;
}

TimeAttackClockState& TimeAttackClock::State() {
    return CurrentPart<TimeAttackClockState>();
}

}  // namespace Quorvel
