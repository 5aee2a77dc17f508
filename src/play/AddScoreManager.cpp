/*
 * Turns score events into a running total and a floating sum. Each listener reads its points from
 * the library when its event fires and hands them to Add, which raises the total at once and
 * queues the points that should float. While a game is being played, a late-frame callback empties
 * that queue into one popup.
 */
#include "play/AddScoreManager.h"

#include <numeric>

#include "content/Library.h"
#include "events/GameEvents.h"
#include "events/ScoreEvent.h"
#include "framework/Area.h"
#include "framework/EffectPool.h"
#include "framework/TextFormats.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "play/AddScoreDisplayer.h"
#include "play/RunSeams.h"
#include "play/ScoreCalcBalanceData.h"

namespace Quorvel {

void AddScoreManager::Awake() {
    // When the claim fails nothing is subscribed, so this object adds no points.
    if (!ClaimInstance(this)) return;
    Events().Score.AddScoreOnPartHit.AddListener(this, [this] { Add(Library::Score().EnemyAttack, true); });
    Events().Score.AddScoreOnCoreHit.AddListener(this, [this] { Add(Library::Score().EnemyKill, true); });
    Events().Score.AddScoreCombo.AddListener(this, [this] { Add(Library::Score().ChainKill, true); });
    Events().Score.AddScoreOnWeakpointHit.AddListener(this, [this] { Add(Library::Score().AttackWeakpoint, true); });
    Events().Score.AddScoreOnTimeSave.AddListener(
        this, [this](Engine::TimeSpan span) { Add(Library::Score().GetTimeCutScore(span), false); });
}

void AddScoreManager::OnDestroy() {
    Events().Score.AddScoreOnPartHit.RemoveListeners(this);
    Events().Score.AddScoreOnCoreHit.RemoveListeners(this);
    Events().Score.AddScoreCombo.RemoveListeners(this);
    Events().Score.AddScoreOnWeakpointHit.RemoveListeners(this);
    Events().Score.AddScoreOnTimeSave.RemoveListeners(this);
}

void AddScoreManager::SetAsPlayingGame(bool on) {
    // Runs for both values: switching off ends the flushing but leaves the total readable, and
    // switching on again replaces the old callback.
    afterFrame.Dispose();
    if (!on) return;
    // Points queued while no flush was running must not float in the new run.
    QueueScore.clear();
    totalscore = 0;
    ShowTotal();
    afterFrame = EveryLateFrame([this] { FlushQueue(); });
}

void AddScoreManager::Add(int score, bool floating) {
    if (floating) QueueScore.push_back(score);
    totalscore += score;
    ShowTotal();
}

void AddScoreManager::ShowTotal() {
    // A total of zero leaves the board blank.
    if (Engine::Text* board = Scoreboard.Get())
        board->SetText(totalscore == 0 ? "" : TextFormats::ToGroupedNumber(totalscore));
}

void AddScoreManager::FlushQueue() {
    if (QueueScore.empty()) return;
    // Points of 10 and 50 queued in the same frame float as one "+60".
    const int sum = std::accumulate(QueueScore.begin(), QueueScore.end(), 0);
    QueueScore.clear();
    // The queue is already empty here, so without a main ball the popup is dropped, not postponed;
    // the total has counted the points either way.
    const std::optional<Engine::Vec3> at = PlayRun().MainBallPosition();
    if (!at) return;
    if (AddScoreDisplayer* text = EffectPool<AddScoreDisplayer>::Take(ScoreUITemplate, Area::BallEffect(), *at))
        text->Show(sum);
}

}  // namespace Quorvel
