/*
 * Passes the run controller's calls on to whichever read-outs are registered in the current game
 * state. Nothing is cached: every call goes through State() and resolves its Ref again.
 */
#include "play/RunHud.h"

#include "play/BossHPElement.h"
#include "play/HeartCounterController.h"
#include "play/TimeAttackManager.h"
#include "play/TimeAttackResultManager.h"
#include "state/GameState.h"

namespace Quorvel {

void RunHud::SetTimeAttackTarget(EChapter chapter) {
    if (!State().TimeAttackResult) return;
    if (TimeAttackResultManager* m = State().TimeAttackResult->Get()) m->TargetChapter = chapter;
}

// The first check asks whether the result view was ever built. Once it was, the clock is reset
// even if the result manager has since gone, because the two lookups are independent.
void RunHud::ResetTimeAttack() {
    if (!State().TimeAttackResult) return;
    if (TimeAttackResultManager* m = State().TimeAttackResult->Get()) m->ResetResult();
    if (TimeAttackManager* clock = TimeAttackManager::Instance()) clock->ResetTime();
}

void RunHud::SucceedTimeAttack() {
    if (!State().TimeAttackResult) return;
    if (TimeAttackResultManager* m = State().TimeAttackResult->Get()) m->OnSuccess();
}

void RunHud::SetupHeartCounter(int killsNeeded) {
    if (HeartCounterController* counter = State().HeartCounter.Get()) counter->Setup(killsNeeded);
}

void RunHud::SetBossHP(float ratio) {
    if (BossHPElement* hp = State().BossHP.Get()) hp->UpdateHP(ratio);
}

RunHudState& RunHud::State() {
    return CurrentPart<RunHudState>();
}

}  // namespace Quorvel
