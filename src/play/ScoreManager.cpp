/*
 * Turns score events into a run's counters: each scoring handler looks up its value in the balance
 * data and adds it to its own field of the shared ScoreManagerState. Awake subscribes the handlers
 * and OnDestroy removes them, so events count only between the two. The counters live outside the
 * component, so they outlast it and go back to zero through ResetScore.
 */
#include "play/ScoreManager.h"

#include "content/Library.h"
#include "events/GameEvents.h"
#include "events/ScoreEvent.h"
#include "play/ScoreCalcBalanceData.h"
#include "play/ScoreManagerState.h"
#include "state/GameState.h"

namespace Quorvel {

void ScoreManager::ResetScore() {
    State().Attack = State().Kill = State().Combo = State().Weakpoint = State().Time = State().BonusGold =
        State().BonusGem = 0;
}

void ScoreManager::Awake() {
    // An instance that fails the claim must not subscribe, or each hit would be counted twice.
    if (!ClaimInstance(this)) return;
    Events().Score.AddScoreOnPartHit.AddListener(this, &ScoreManager::OnPartHit);
    Events().Score.AddScoreOnCoreHit.AddListener(this, &ScoreManager::OnCoreHit);
    Events().Score.AddScoreCombo.AddListener(this, &ScoreManager::OnCombo);
    Events().Score.AddScoreOnWeakpointHit.AddListener(this, &ScoreManager::OnWeakpointHit);
    Events().Score.AddScoreOnTimeSave.AddListener(this, &ScoreManager::OnTimeSave);
    Events().Score.PickGoldInBonusGame.AddListener(this, &ScoreManager::OnPickGold);
    Events().Score.PickGemInBonusGame.AddListener(this, &ScoreManager::OnPickGem);
}

// The event fields outlive every scene; a destroyed manager's handlers are
// dropped by the hub, and removing them here keeps the lists short.
void ScoreManager::OnDestroy() {
    Events().Score.AddScoreOnPartHit.RemoveListeners(this);
    Events().Score.AddScoreOnCoreHit.RemoveListeners(this);
    Events().Score.AddScoreCombo.RemoveListeners(this);
    Events().Score.AddScoreOnWeakpointHit.RemoveListeners(this);
    Events().Score.AddScoreOnTimeSave.RemoveListeners(this);
    Events().Score.PickGoldInBonusGame.RemoveListeners(this);
    Events().Score.PickGemInBonusGame.RemoveListeners(this);
}

void ScoreManager::OnPartHit() {
    // With the default EnemyAttack of 10, three part hits raise Attack by 30.
    State().Attack += Library::Score().EnemyAttack;
}
void ScoreManager::OnCoreHit() {
    State().Kill += Library::Score().EnemyKill;
}
void ScoreManager::OnCombo() {
    State().Combo += Library::Score().ChainKill;
}
void ScoreManager::OnWeakpointHit() {
    State().Weakpoint += Library::Score().AttackWeakpoint;
}
void ScoreManager::OnTimeSave(Engine::TimeSpan span) {
    // Adds rather than assigns, so several time savings in one run accumulate. A span that earns
    // nothing leaves the counter unchanged.
    State().Time += Library::Score().GetTimeCutScore(span);
}
void ScoreManager::OnPickGold() {
    // Counts pieces picked up, not points, so no balance value is involved.
    ++State().BonusGold;
}
void ScoreManager::OnPickGem() {
    ++State().BonusGem;
}

ScoreManagerState& ScoreManager::State() {
    return CurrentPart<ScoreManagerState>();
}

}  // namespace Quorvel
