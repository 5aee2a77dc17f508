/*
 * Answers the result screens from PlayManager's state and ability values. Only the run mode has a
 * second home, in ResultHooksState, which is read when there is no PlayManager.
 */
#include "play/ResultHooks.h"

#include "play/PlayManager.h"
#include "play/PlayManagerState.h"
#include "state/GameState.h"

namespace Quorvel {

float ResultHooks::AdditionalGoldEarningRate() {
    return PlayManager::AbilityValues().AdditionalGoldEarningRate;
}

bool ResultHooks::ClearLeastOneStage() {
    return PlayManager::State().ClearLeastOneStage;
}

EChapter ResultHooks::StartChapter() {
    return PlayManager::State().StartChapter;
}

bool ResultHooks::IsTimeAttackMode() {
    if (const PlayManager* play = PlayManager::Instance()) return play->IsTimeAttackMode;
    return State().timeAttackMode;
}

void ResultHooks::SetTimeAttackMode(bool on) {
    // Stored in both places, so the mode outlasts the PlayManager.
    State().timeAttackMode = on;
    if (PlayManager* play = PlayManager::Instance()) play->IsTimeAttackMode = on;
}

ResultHooksState& ResultHooks::State() {
    return CurrentPart<ResultHooksState>();
}

}  // namespace Quorvel
