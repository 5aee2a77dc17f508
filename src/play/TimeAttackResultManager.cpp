/*
 * Settles a finished time-attack run and drives its result screen. ShowResult decides the outcome,
 * stores and reports a new best time, pays the run's gold and gems and keeps both amounts in
 * members. RollUIs then reads those amounts to pick the button layout and to roll the counters one
 * frame later, so it has to run after ShowResult. A finished rewarded advertisement pays from the
 * same two amounts again, and AdButtonClicked limits that offer to one per result until
 * ResetResult clears it.
 */
#include "play/TimeAttackResultManager.h"

#include "ads/AdsManager.h"
#include "data/PlayDataManager.h"
#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "events/UIEvent.h"
#include "events/UIFlowMessage.h"
#include "framework/TextFormats.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/ServicesSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"
#include "play/ResultPayout.h"
#include "play/ScoreManager.h"
#include "play/ScoreManagerState.h"
#include "play/ScoreViewer.h"
#include "play/TimeAttackManager.h"

namespace Quorvel {

namespace {
// A reference that is not set is skipped, so a scene may leave out optional objects.
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(active);
}

Engine::TimeSpan CurrentAttackTime() {
    if (const TimeAttackManager* clock = TimeAttackManager::Instance()) return clock->AttackTime;
    Engine::Log::Warning("TimeAttack", "No attack clock: the result shows a zero time.");
    return Engine::TimeSpan::Zero();
}
}  // namespace

void TimeAttackResultManager::Awake() {
    if (!ClaimInstance(this)) return;
    Events().QV.IsAdLoaded.AddListener(this, &TimeAttackResultManager::OnAdLoaded);
}

void TimeAttackResultManager::Start() {
    BindButtons();
}

void TimeAttackResultManager::OnDestroy() {
    Events().QV.IsAdLoaded.RemoveListener(this, &TimeAttackResultManager::OnAdLoaded);
}

// Called from both Start and ShowResult, because the view may open before Start has run. The flag
// makes the later call do nothing; without it each button would carry its handler twice and one
// click would act twice.
void TimeAttackResultManager::BindButtons() {
    if (buttonsBound) return;
    buttonsBound = true;
    if (Engine::Button* b = HomeButton.Get()) b->OnClick.AddListener(this, &TimeAttackResultManager::OnClickHome);
    if (Engine::Button* b = HomeButtonBig.Get()) b->OnClick.AddListener(this, &TimeAttackResultManager::OnClickHome);
    if (Engine::Button* b = AdWatchButton.Get()) b->OnClick.AddListener(this, &TimeAttackResultManager::OnClickWatchAd);
    if (Engine::Button* b = LeaderboardButton.Get())
        b->OnClick.AddListener(this, &TimeAttackResultManager::OnClickLeaderboard);
}

// Has to run before the next run's outcome is known. Success then stays false unless OnSuccess is
// called, so a run that merely ends counts as failed, and the advertisement can be offered again.
void TimeAttackResultManager::ResetResult() {
    Success = false;
    AdButtonClicked = false;
}

// The chapter number is used directly as the index, so entry 0 is never returned: chapter 1 reads
// LeaderboardIds[1], and serving chapter 6 takes a list of at least seven entries. A number
// outside 1 to 6, or past the end of the list, gives the static empty string, which keeps the
// returned reference valid.
const std::string& TimeAttackResultManager::LeaderboardIdOf(EChapter chapter) const {
    static const std::string none;
    const int number = static_cast<int>(chapter);
    if (number < 1 || number > 6 || static_cast<std::size_t>(number) >= LeaderboardIds.size()) return none;
    return LeaderboardIds[static_cast<std::size_t>(number)];
}

// Each call pays the earnings and saves, so it must run once per result.
void TimeAttackResultManager::ShowResult() {
    BindButtons();
    const Engine::TimeSpan attackTime = CurrentAttackTime();
    if (Success) {
        if (Engine::LocalizedText* label = ResultText.Get()) label->SetTerm("TIMEATK_SUCCESS");
        if (Engine::Text* text = ResultTextTMP.Get()) text->Tint = SuccessColor;
        // The first test short-circuits, so a stored time is read only when there is one. The
        // comparison is strict: with 60 s stored, 59.9 s is a record and another 60 s is not. It
        // must come before SetNewBestTimeAttack, which replaces the value compared against.
        const bool newRecord = !PlayDataManager::HasBestTimeAttack(TargetChapter) ||
                               PlayDataManager::GetBestTimeAttack(TargetChapter) > attackTime;
        SetActive(NewRecord, newRecord);
        if (newRecord) {
            PlayDataManager::SetNewBestTimeAttack(TargetChapter, attackTime);
            ReportBestTime(attackTime);
        }
    } else {
        if (Engine::LocalizedText* label = ResultText.Get()) label->SetTerm("TIMEATK_FAILED");
        if (Engine::Text* text = ResultTextTMP.Get()) text->Tint = FailedColor;
        SetActive(NewRecord, false);
    }
    if (Engine::Text* time = ResultTime.Get()) time->SetText(TextFormats::ToTimerString(attackTime));

    // Kept in members because RollUIs shows these amounts and OnAdResult multiplies them later.
    // Both balances are changed first and then written with one Save.
    goldEarnings = ResultPayout::CurrentGoldEarnings();
    gemEarnings = ScoreManager::State().BonusGem;
    PlayDataManager::UpdateGold(goldEarnings, false);
    PlayDataManager::UpdateGem(gemEarnings, false);
    PlayDataManager::Save();
}

// Reached only after the best time is stored locally, so a player who is not signed in keeps the
// record and merely skips the leaderboard.
void TimeAttackResultManager::ReportBestTime(Engine::TimeSpan best) {
    Engine::ServicesSystem* services = Engine::ServicesSystem::Find();
    if (!services || !services->Games().IsAuthenticated()) return;
    // The division drops any part of a millisecond: 61.2349 s is reported as 61234.
    const std::int64_t milliseconds = best.Ticks() / Engine::TimeSpan::TicksPerMillisecond;
    services->Games().ReportScore(LeaderboardIdOf(TargetChapter), milliseconds, [](bool) {});
}

void TimeAttackResultManager::OnClickLeaderboard() {
    Engine::ServicesSystem* services = Engine::ServicesSystem::Find();
    if (!services || !services->Games().IsAuthenticated()) return;
    services->Games().ShowLeaderboard(LeaderboardIdOf(TargetChapter));
}

// With any gold or gems the split layout appears, otherwise the big one. The counters are cleared
// at once, and a roll still pending from an earlier call is stopped so that two cannot overlap. On
// an inactive owner no routine starts and the counters stay cleared.
void TimeAttackResultManager::RollUIs() {
    const bool earned = goldEarnings > 0 || gemEarnings > 0;
    SetActive(SplitButtonHolder, earned);
    SetActive(BigButtonHolder, !earned);
    // A new result offers the advertisement again, whatever the last one did to the button.
    SetAdButtonInteractable(!AdButtonClicked);
    if (GoldScoreView) GoldScoreView->Clear();
    if (GemScoreView) GemScoreView->Clear();
    StopRoutine(rolling);
    if (Owner().ActiveInHierarchy()) rolling = StartRoutine(RollNextFrame());
}

// Waits one frame between clearing the counters and rolling them. The handle is reset at the end
// so that it no longer refers to this finished routine.
Engine::Routine TimeAttackResultManager::RollNextFrame() {
    co_await Engine::Wait::NextFrame();
    if (GoldScoreView) GoldScoreView->Roll(goldEarnings, true);
    if (GemScoreView) GemScoreView->Roll(gemEarnings, true);
    if (goldEarnings > 0) Events().UI.UpdateGoldUIStatus.Invoke();
    if (gemEarnings > 0) Events().UI.UpdateGemUIStatus.Invoke();
    rolling.Reset();
}

void TimeAttackResultManager::OnClickWatchAd() {
    if (AdButtonClicked) return;
    // Set before the request, so a second click while the advertisement loads or plays returns
    // early.
    AdButtonClicked = true;
    // The callback may arrive much later, so it reaches the screen through a Ref and does nothing
    // once that yields null.
    AdsManager::ShowRewardAd(
        [self = Engine::Ref<TimeAttackResultManager>(*this)](RewardedAdResult result, const std::string&) {
            if (TimeAttackResultManager* manager = self.Get()) manager->OnAdResult(result);
        });
}

// The base amount was already paid in ShowResult, so only twice that is added here, while the
// counter rolls to three times it. With 100 gold, 100 was paid before, 200 is added now and the
// counter ends at 300. Any other result pays nothing, yet still switches the button off.
void TimeAttackResultManager::OnAdResult(RewardedAdResult result) {
    if (result == RewardedAdResult::Finished) {
        if (goldEarnings > 0 && GoldScoreView) GoldScoreView->Roll(3 * goldEarnings, true);
        if (gemEarnings > 0 && GemScoreView) GemScoreView->Roll(3 * gemEarnings, true);
        PlayDataManager::UpdateGold(2 * goldEarnings, false);
        PlayDataManager::UpdateGem(2 * gemEarnings, false);
        PlayDataManager::Save();
        if (goldEarnings > 0) Events().UI.UpdateGoldUIStatus.Invoke();
        if (gemEarnings > 0) Events().UI.UpdateGemUIStatus.Invoke();
    }
    SetAdButtonInteractable(false);
}

void TimeAttackResultManager::OnAdLoaded(bool loaded) {
    // A button already used stays off: one advertisement per result.
    SetAdButtonInteractable(loaded && !AdButtonClicked);
}

// Adds a CanvasGroup the first time one is needed and finds it again on later calls. The group
// dims the whole button to half opacity, including what lies under it.
void TimeAttackResultManager::SetAdButtonInteractable(bool interactable) {
    Engine::Button* button = AdWatchButton.Get();
    if (!button) return;
    button->Interactable = interactable;
    Engine::CanvasGroup* group = button->Owner().GetComponent<Engine::CanvasGroup>();
    if (!group) group = &button->Owner().AddComponent<Engine::CanvasGroup>();
    group->Alpha = interactable ? 1.0f : 0.5f;
}

void TimeAttackResultManager::OnClickHome() {
    // No interstitial advertisement is shown: going home continues at once.
    SendUIFlowMessage(UIFlowMessage::EndResult);
}

}  // namespace Quorvel
