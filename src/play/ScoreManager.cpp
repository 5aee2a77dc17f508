#include "play/ScoreManager.h"

#include "content/Library.h"
#include "events/ScoreEvent.h"
#include "play/ScoreCalcBalanceData.h"

namespace Quorvel {

void ScoreManager::ResetScore() { Attack = Kill = Combo = Weakpoint = Time = BonusGold = BonusGem = 0; }

void ScoreManager::Awake() {
    if (!ClaimInstance(this)) return;
    ScoreEvent::AddScoreOnPartHit.AddListener(this, &ScoreManager::OnPartHit);
    ScoreEvent::AddScoreOnCoreHit.AddListener(this, &ScoreManager::OnCoreHit);
    ScoreEvent::AddScoreCombo.AddListener(this, &ScoreManager::OnCombo);
    ScoreEvent::AddScoreOnWeakpointHit.AddListener(this, &ScoreManager::OnWeakpointHit);
    ScoreEvent::AddScoreOnTimeSave.AddListener(this, &ScoreManager::OnTimeSave);
    ScoreEvent::PickGoldInBonusGame.AddListener(this, &ScoreManager::OnPickGold);
    ScoreEvent::PickGemInBonusGame.AddListener(this, &ScoreManager::OnPickGem);
}

// The event fields outlive every scene; a destroyed manager's handlers are
// dropped by the hub, and removing them here keeps the lists short.
void ScoreManager::OnDestroy() {
    ScoreEvent::AddScoreOnPartHit.RemoveListeners(this);
    ScoreEvent::AddScoreOnCoreHit.RemoveListeners(this);
    ScoreEvent::AddScoreCombo.RemoveListeners(this);
    ScoreEvent::AddScoreOnWeakpointHit.RemoveListeners(this);
    ScoreEvent::AddScoreOnTimeSave.RemoveListeners(this);
    ScoreEvent::PickGoldInBonusGame.RemoveListeners(this);
    ScoreEvent::PickGemInBonusGame.RemoveListeners(this);
}

void ScoreManager::OnPartHit() { Attack += Library::Score().EnemyAttack; }
void ScoreManager::OnCoreHit() { Kill += Library::Score().EnemyKill; }
void ScoreManager::OnCombo() { Combo += Library::Score().ChainKill; }
void ScoreManager::OnWeakpointHit() { Weakpoint += Library::Score().AttackWeakpoint; }
void ScoreManager::OnTimeSave(Engine::TimeSpan span) { Time += Library::Score().GetTimeCutScore(span); }
void ScoreManager::OnPickGold() { ++BonusGold; }
void ScoreManager::OnPickGem() { ++BonusGem; }

}  // namespace Quorvel
