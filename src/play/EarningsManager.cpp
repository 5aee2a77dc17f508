#include "play/EarningsManager.h"

#include "content/Library.h"
#include "events/ScoreEvent.h"
#include "framework/TextFormats.h"
#include "platform/ui/Text.h"
#include "play/ScoreCalcBalanceData.h"

namespace Quorvel {

namespace {
void ShowCount(const Engine::Ref<Engine::Text>& text, int count) {
    if (Engine::Text* t = text.Get()) t->SetText("+" + TextFormats::ToGroupedNumber(count));
}
}  // namespace

void EarningsManager::Awake() {
    if (!ClaimInstance(this)) return;
    ScoreEvent::AddScoreOnPartHit.AddListener(this, [this] { AddScore(Library::Score().EnemyAttack); });
    ScoreEvent::AddScoreOnCoreHit.AddListener(this, [this] { AddScore(Library::Score().EnemyKill); });
    ScoreEvent::AddScoreCombo.AddListener(this, [this] { AddScore(Library::Score().ChainKill); });
    ScoreEvent::AddScoreOnWeakpointHit.AddListener(this, [this] { AddScore(Library::Score().AttackWeakpoint); });
    ScoreEvent::AddScoreOnTimeSave.AddListener(
        this, [this](Engine::TimeSpan span) { AddScore(Library::Score().GetTimeCutScore(span)); });
    ScoreEvent::UpdateScoreToGold.AddListener(this, &EarningsManager::ConvertScoreToGold);
    ScoreEvent::PickGoldInBonusGame.AddListener(this, [this] { Gold.Add(1); });
    ScoreEvent::PickGemInBonusGame.AddListener(this, [this] { Gem.Add(1); });
}

void EarningsManager::OnDestroy() {
    ScoreEvent::AddScoreOnPartHit.RemoveListeners(this);
    ScoreEvent::AddScoreOnCoreHit.RemoveListeners(this);
    ScoreEvent::AddScoreCombo.RemoveListeners(this);
    ScoreEvent::AddScoreOnWeakpointHit.RemoveListeners(this);
    ScoreEvent::AddScoreOnTimeSave.RemoveListeners(this);
    ScoreEvent::UpdateScoreToGold.RemoveListeners(this);
    ScoreEvent::PickGoldInBonusGame.RemoveListeners(this);
    ScoreEvent::PickGemInBonusGame.RemoveListeners(this);
}

void EarningsManager::ResetManager() {
    Score = 0;
    Gold = Counter();
    Gem = Counter();
    if (Engine::Text* t = GoldEarnings.Get()) t->SetText("");
    if (Engine::Text* t = GemEarnings.Get()) t->SetText("");
    Gold.OnChanged = [this](int n) { ShowCount(GoldEarnings, n); };
    Gem.OnChanged = [this](int n) { ShowCount(GemEarnings, n); };
}

void EarningsManager::ConvertScoreToGold() {
    Gold.Add(Score / 10);
    Score %= 10;
}

}  // namespace Quorvel
