/*
 * Gathers the points of a run in Score and turns them into gold when UpdateScoreToGold fires,
 * while bonus pickups go straight to the Gold and Gem counters. The counters reach their labels
 * through callbacks that ResetManager installs, so counts made before the first reset are kept but
 * not shown. Conversion takes points out of Score, so it is not a running total.
 */
#include "play/EarningsManager.h"

#include <fmt/format.h>

#include "content/Library.h"
#include "events/GameEvents.h"
#include "events/ScoreEvent.h"
#include "framework/TextFormats.h"
#include "platform/ui/Text.h"
#include "play/ScoreCalcBalanceData.h"

namespace Quorvel {

namespace {
// Does nothing when the label is not set, so counting works without a display.
void ShowCount(const Engine::Ref<Engine::Text>& text, int count) {
    if (Engine::Text* t = text.Get()) t->SetText(fmt::format("+{}", TextFormats::ToGroupedNumber(count)));
}
}  // namespace

void EarningsManager::Awake() {
    if (!ClaimInstance(this)) return;
    Events().Score.AddScoreOnPartHit.AddListener(this, [this] { AddScore(Library::Score().EnemyAttack); });
    Events().Score.AddScoreOnCoreHit.AddListener(this, [this] { AddScore(Library::Score().EnemyKill); });
    Events().Score.AddScoreCombo.AddListener(this, [this] { AddScore(Library::Score().ChainKill); });
    Events().Score.AddScoreOnWeakpointHit.AddListener(this, [this] { AddScore(Library::Score().AttackWeakpoint); });
    Events().Score.AddScoreOnTimeSave.AddListener(
        this, [this](Engine::TimeSpan span) { AddScore(Library::Score().GetTimeCutScore(span)); });
    // Unlike the score listeners, this one adds no points; it spends those gathered so far.
    Events().Score.UpdateScoreToGold.AddListener(this, &EarningsManager::ConvertScoreToGold);
    Events().Score.PickGoldInBonusGame.AddListener(this, [this] { Gold.Add(1); });
    Events().Score.PickGemInBonusGame.AddListener(this, [this] { Gem.Add(1); });
}

void EarningsManager::OnDestroy() {
    Events().Score.AddScoreOnPartHit.RemoveListeners(this);
    Events().Score.AddScoreOnCoreHit.RemoveListeners(this);
    Events().Score.AddScoreCombo.RemoveListeners(this);
    Events().Score.AddScoreOnWeakpointHit.RemoveListeners(this);
    Events().Score.AddScoreOnTimeSave.RemoveListeners(this);
    Events().Score.UpdateScoreToGold.RemoveListeners(this);
    Events().Score.PickGoldInBonusGame.RemoveListeners(this);
    Events().Score.PickGemInBonusGame.RemoveListeners(this);
}

void EarningsManager::ResetManager() {
    Score = 0;
    // A fresh counter starts at zero with no callback, so the old count vanishes without a label
    // update. The labels are therefore blanked by hand, and the callbacks have to be set after
    // this replacement.
    Gold = Counter();
    Gem = Counter();
    if (Engine::Text* t = GoldEarnings.Get()) t->SetText("");
    if (Engine::Text* t = GemEarnings.Get()) t->SetText("");
    Gold.OnChanged = [this](int n) { ShowCount(GoldEarnings, n); };
    Gem.OnChanged = [this](int n) { ShowCount(GemEarnings, n); };
}

void EarningsManager::ConvertScoreToGold() {
    // A Score of 237 adds 23 gold and leaves 7; 15 more points then make 22, worth 2 gold with 2
    // left. The division must come first, because the next line discards the tens.
    Gold.Add(Score / 10);
    Score %= 10;
}

}  // namespace Quorvel
