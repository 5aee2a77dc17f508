/*
 * Settles a finished run and drives its result screen. Setup pays the run's gold and gems into the
 * saved currency at once, then hands the score table to the board; the end of the score roll
 * arrives as an event and reveals the totals. A finished advertisement only raises a flag, which
 * Update turns into the bonus payment. The flags that Setup resets keep the final totals and the
 * bonus to once per opening.
 */
#include "play/ResultManager.h"

#include <map>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "data/PlayDataClock.h"
#include "data/PlayDataManager.h"
#include "data/RecordManager.h"
#include "events/AudioEvent.h"
#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "events/ScoreEvent.h"
#include "events/UIEvent.h"
#include "events/UIFlowMessage.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "play/ResultHooks.h"
#include "play/ResultPayout.h"
#include "play/ResultViewer.h"
#include "play/RunSeams.h"
#include "play/ScoreManager.h"
#include "play/ScoreManagerState.h"
#include "play/ScoreViewer.h"
#include "play/StageManager.h"
#include "types/EClip.h"

namespace Quorvel {

void ResultManager::Awake() {
    // A component that fails to claim the single instance adds no listeners, so it does not react
    // to the end of the roll.
    if (!ClaimInstance(this)) return;
    Events().QV.OnEndScoreRoll.AddListener(this, &ResultManager::OnEndScoreRoll);
    Events().QV.IsAdLoaded.AddListener(this, &ResultManager::OnAdLoaded);
}

void ResultManager::Start() {
    BindButtons();
}

void ResultManager::OnDestroy() {
    // Undoes the two registrations of Awake, so that no event calls into a destroyed component.
    Events().QV.OnEndScoreRoll.RemoveListener(this, &ResultManager::OnEndScoreRoll);
    Events().QV.IsAdLoaded.RemoveListener(this, &ResultManager::OnAdLoaded);
}

void ResultManager::BindButtons() {
    // Start and Setup both call this, in either order, and a second binding would run each handler
    // twice per click. The button references must be set before the first call, because later
    // calls return here.
    if (buttonsBound) return;
    buttonsBound = true;
    if (Engine::Button* b = SkipButton.Get()) b->OnClick.AddListener(this, &ResultManager::Skip);
    if (Engine::Button* b = WatchAdButton.Get()) b->OnClick.AddListener(this, &ResultManager::OnClickWatchAdButton);
    if (Engine::Button* b = ToHomeButton.Get()) b->OnClick.AddListener(this, &ResultManager::OnGoHome);
    if (Engine::Button* b = ToHomeButtonBig.Get()) b->OnClick.AddListener(this, &ResultManager::OnGoHome);
}

void ResultManager::Setup() {
    BindButtons();
    // Clears what the previous result left behind; a flag still set would block the skip, the
    // totals or the bonus of this run.
    skipped = adWatched = isHighScore = false;
    finalShown = false;
    IsSuccessWatchAd = false;
    Events().Audio.StopBGM.Invoke();

    // Both amounts are kept in fields because the final totals and the advertisement bonus reuse
    // them later. They are paid and saved before any animation, so the payment does not depend on
    // the roll ending.
    goldEarnings = ResultPayout::CurrentGoldEarnings();
    gemEarnings = ScoreManager::State().BonusGem;
    PlayDataManager::UpdateGold(goldEarnings, false);
    PlayDataManager::UpdateGem(gemEarnings, false);
    PlayDataManager::Save();

    Events().Score.AddFinalKillScore.Invoke(ScoreManager::State().Kill);

    const int total = ScoreManager::TotalScore();
    // The answer is kept in isHighScore, since the new-record sign is lit only in OnEndScoreRoll,
    // after the numbers have ended.
    if (PlayDataManager::IsHighScore(total)) {
        PlayDataManager::UpdateNormalPlayScore(total);
        isHighScore = true;
    }

    const ResultPayout::BonusDigits bonus = ResultPayout::BonusPercentDigits(ResultHooks::AdditionalGoldEarningRate());
    // The keys must match the names of the viewer's boards; a board whose name is not found here
    // shows 0.
    const std::map<std::string, int> table = {
        {"ATTACK", ScoreManager::State().Attack},
        {"KILL", ScoreManager::State().Kill},
        {"COMBO", ScoreManager::State().Combo},
        {"WEAKPOINT", ScoreManager::State().Weakpoint},
        {"TIME", ScoreManager::State().Time},
        {"BONUS_MAIN", bonus.Main},
        {"BONUS_SUB", bonus.Sub},
    };

    // A run counts as played only when this holds, and today's count also needs a valid clock.
    if (ResultHooks::ClearLeastOneStage()) {
        Events().QV.AddPlayCount.Invoke();
        if (PlayDataClock::IsValid()) PlayDataManager::AddTodayPlayCount(PlayDataClock::Local());
    }

    const StageForm form = StageManager::CurrentStageForm();
    const std::string stageText =
        std::to_string(static_cast<int>(form.Chapter)) + "-" + std::to_string(form.StageNumber);
    std::vector<EChapter> chapters;
    // Both ends are included: a start of 2 and a current chapter of 4 give 2, 3, 4. A start past
    // the current chapter gives an empty list, which hides every badge.
    for (int c = static_cast<int>(ResultHooks::StartChapter()); c <= static_cast<int>(form.Chapter); ++c)
        chapters.push_back(static_cast<EChapter>(c));

    if (ResultViewer* viewer = Viewer.Get()) {
        viewer->SetupBoard(table);
        if (viewer->NewRecordSign) viewer->NewRecordSign->SetActive(false);
        viewer->RunPointer(stageText, form.IsBossStage, chapters);
    }
    RecordManager::Save();
}

void ResultManager::Skip() {
    if (skipped) return;
    skipped = true;
    if (ResultViewer* viewer = Viewer.Get()) viewer->Skip();
}

void ResultManager::OnEndScoreRoll() {
    // Set here too, so that a press on the skip button after the numbers ended by themselves does
    // nothing.
    skipped = true;
    if (finalShown) return;
    finalShown = true;
    Events().UI.UpdateGoldUIStatus.Invoke();
    Events().UI.UpdateGemUIStatus.Invoke();
    Events().Audio.PlayUI.Invoke(EClip::Result_TotalScore);
    // "END_RESULT" leaves the screen in the flow graph, so it is sent only when the player goes home.
    ResultViewer* viewer = Viewer.Get();
    if (!viewer) return;
    if (isHighScore && viewer->NewRecordSign) viewer->NewRecordSign->SetActive(true);
    // The offer depends on gold alone: a run that earned only gems gets the plain home button.
    viewer->ShowLast(ScoreManager::TotalScore(), goldEarnings, gemEarnings,
                     AdsManager::IsAdsReady() && goldEarnings > 0);
}

void ResultManager::OnAdLoaded(bool loaded) {
    // Once watched, the button stays off: one advertisement per result.
    if (ResultViewer* viewer = Viewer.Get()) viewer->SetAdButtonInteractable(loaded && !adWatched);
}

void ResultManager::OnClickWatchAdButton() {
    if (adWatched) return;
    // Asked again at the click, because the advertisement may have stopped being ready since the
    // button was shown.
    if (!AdsManager::IsAdsReady()) {
        ResultPopups().ShowPopup("NoMoreAdsToast");
        return;
    }
    // The callback holds a Ref and tests it, so a result that arrives after the manager is gone is
    // dropped.
    AdsManager::ShowRewardAd([self = Engine::Ref<ResultManager>(*this)](RewardedAdResult result, const std::string&) {
        if (ResultManager* manager = self.Get()) manager->OnAdResult(result);
    });
}

void ResultManager::OnAdResult(RewardedAdResult result) {
    if (result == RewardedAdResult::Finished) {
        IsSuccessWatchAd = true;
        return;
    }
    // An unfinished advertisement pays nothing. adWatched stays false, so a later OnAdLoaded(true)
    // enables the button again.
    if (ResultViewer* viewer = Viewer.Get()) viewer->DisableAdButton();
}

void ResultManager::Update() {
    if (!IsSuccessWatchAd) return;
    // Cleared before paying, so one finished advertisement leads to one payment.
    IsSuccessWatchAd = false;
    OnSuccessWatchAd();
}

void ResultManager::OnSuccessWatchAd() {
    if (adWatched) return;
    Events().Audio.PlayUI.Invoke(EClip::Result_AdBonusReward);
    // Setup has already paid the earnings once. For 40 gold this adds 80, which makes 120, the 3 x
    // 40 that the label rolls to below.
    PlayDataManager::UpdateGold(2 * goldEarnings, false);
    PlayDataManager::UpdateGem(2 * gemEarnings, false);
    PlayDataManager::Save();
    Events().UI.UpdateGoldUIStatus.Invoke();
    Events().UI.UpdateGemUIStatus.Invoke();
    if (ResultViewer* viewer = Viewer.Get()) {
        if (viewer->GoldScoreView) viewer->GoldScoreView->Roll(3 * goldEarnings, true);
        if (viewer->GemScoreView) viewer->GemScoreView->Roll(3 * gemEarnings, true);
        viewer->DisableAdButton();
    }
    adWatched = true;
}

void ResultManager::OnGoHome() {
    if (ResultViewer* viewer = Viewer.Get()) viewer->End();
    // No interstitial advertisement is shown: going home continues at once.
    SendUIFlowMessage(UIFlowMessage::EndResult);
}

}  // namespace Quorvel
