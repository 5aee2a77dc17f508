/*
 * Checks the time-attack result from the run clock to the payout: label, time, record mark,
 * leaderboard report, earnings and the advertisement button, and also when the mode's toggle
 * shows. A result test sets the score counters, and PlayRun then feeds the clock through the event
 * hub and shows the result. The checks read the view, the stored player data and the fake
 * services. With the counters used here, gold is a tenth of the attack score plus the bonus gold,
 * and it adds up over the runs of one test.
 */
#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "data/PlayDataManager.h"
#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "platform/core/GameObject.h"
#include "platform/services/FakeGamesService.h"
#include "platform/services/FakeRewardedAdService.h"
#include "platform/ui/Button.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFlow.h"
#include "play/ResultHud.h"
#include "play/ResultViews.h"
#include "play/RunHud.h"
#include "play/ScoreViewer.h"
#include "play/TimeAttackManager.h"
#include "play/TimeAttackResultManager.h"
#include "play/results/ResultsFixture.h"

using namespace Quorvel;
using Engine::TimeSpan;

namespace {

class PlayTimeAttackResult : public Testing::ResultsFixture {
protected:
    void SetUp() override {
        // Must come first: it creates the runtime, canvas and fake services that the rest of this
        // method uses.
        ResultsFixture::SetUp();
        Engine::Scene& scene = runtime->GetScene();
        clock = BuildTimeAttackClock(scene, CanvasTransform()).GetComponent<TimeAttackManager>();
        view = &BuildTimeAttackResultView(scene, CanvasTransform());
        view->SetActive(true);  // as the flow shows it
        runtime->RunFrame();
        result = view->GetComponent<TimeAttackResultManager>();
        // Signing in completes some frames later, so the callback is ignored and the state is
        // polled for up to 120 frames.
        games->Authenticate([](bool) {});
        ASSERT_TRUE(RunUntil([&] { return games->IsAuthenticated(); }, 120));
    }
    // A time-attack run of chapter 2 whose stage timers counted `spent` down in all.
    void PlayRun(TimeSpan spent, bool success) {
        // The target and the reset come before any time is added, so a second run in the same test
        // starts from zero and not from the first run's time.
        RunHud::SetTimeAttackTarget(EChapter::Chapter2);
        RunHud::ResetTimeAttack();
        // Feeds the time in slices of 20 ms, with the remainder as the last slice, so the total is
        // exact. 1:23.456 is 83456 ms: 4172 full slices make 83440, and the last event carries 16.
        for (TimeSpan left = spent; left > TimeSpan::Zero(); left -= TimeSpan::FromMilliseconds(20)) {
            Events().QV.AddTimeOnAttackMode.Invoke(std::min(left, TimeSpan::FromMilliseconds(20)));
        }
        // Without this call the same run is shown as a failure. It has to precede ShowResult,
        // which presents the outcome.
        if (success) RunHud::SucceedTimeAttack();
        result->ShowResult();
        result->RollUIs();
        runtime->RunFrames(2);
    }
    // Returns the localization term and not the displayed text, so the checks do not depend on a
    // language.
    std::string Label() const { return result->ResultText->Term(); }

    TimeAttackManager* clock = nullptr;
    Engine::GameObject* view = nullptr;
    TimeAttackResultManager* result = nullptr;
};

}  // namespace

TEST_F(PlayTimeAttackResult, ASuccessSetsTheBestTimeOnceAndReportsItInMilliseconds) {
    SetScore(500, 0, 0, 0, 0, 0, 0);
    PlayRun(TimeSpan(0, 0, 1, 23, 456), true);
    EXPECT_EQ(Label(), "TIMEATK_SUCCESS");
    EXPECT_EQ(result->ResultTime->GetText(), "01:23.456");
    EXPECT_TRUE(result->NewRecord->ActiveSelf()) << "the first success is always a record";
    EXPECT_EQ(PlayDataManager::GetBestTimeAttack(EChapter::Chapter2), TimeSpan(0, 0, 1, 23, 456));
    runtime->RunFrames(2);
    ASSERT_EQ(games->ReportedScores().size(), 1u);
    EXPECT_EQ(games->ReportedScores()[0].leaderboardId, "quorvel.timeattack.chapter2");
    // One minute is 60000 ms, plus 23456 ms for 23.456 s.
    EXPECT_EQ(games->ReportedScores()[0].value, 83456);
    EXPECT_EQ(PlayDataManager::Gold(), 50) << "earnings are paid as in a normal run";

    // The same time again is no record, and nothing new is stored or reported.
    PlayRun(TimeSpan(0, 0, 1, 23, 456), true);
    EXPECT_FALSE(result->NewRecord->ActiveSelf());
    runtime->RunFrames(2);
    EXPECT_EQ(games->ReportedScores().size(), 1u);
    // The second run earns another 50 although it set no record.
    EXPECT_EQ(PlayDataManager::Gold(), 100);

    // A shorter one is.
    PlayRun(TimeSpan(0, 0, 1, 10, 0), true);
    EXPECT_TRUE(result->NewRecord->ActiveSelf());
    EXPECT_EQ(PlayDataManager::GetBestTimeAttack(EChapter::Chapter2), TimeSpan(0, 0, 1, 10, 0));
}

TEST_F(PlayTimeAttackResult, AFailureShowsTheTimePaysAndStoresNothing) {
    SetScore(200, 0, 0, 0, 0, 2, 1);
    PlayRun(TimeSpan(0, 0, 0, 42, 120), false);
    EXPECT_EQ(Label(), "TIMEATK_FAILED");
    EXPECT_EQ(result->ResultTime->GetText(), "00:42.120");
    EXPECT_FALSE(result->NewRecord->ActiveSelf());
    EXPECT_FALSE(PlayDataManager::HasBestTimeAttack(EChapter::Chapter2));
    runtime->RunFrames(2);
    EXPECT_TRUE(games->ReportedScores().empty());
    // An attack score of 200 gives 20, and the 2 bonus gold make 22. The bonus gem is paid as it
    // is.
    EXPECT_EQ(PlayDataManager::Gold(), 22);
    EXPECT_EQ(PlayDataManager::Gem(), 1);
    EXPECT_TRUE(result->SplitButtonHolder->ActiveSelf());
    EXPECT_FALSE(result->BigButtonHolder->ActiveSelf());
    // The stored gold is already complete while the number on screen is still rolling, so the text
    // is compared only after the roll ends.
    ASSERT_TRUE(RunUntil([&] { return !result->GoldScoreView->IsRolling(); }, 120));
    EXPECT_EQ(result->GoldScoreView->Score->GetText(), "22");
}

TEST_F(PlayTimeAttackResult, TheAdCanBePressedOnceEvenWhenItFails) {
    SetScore(300, 0, 0, 0, 0, 0, 0);
    PlayRun(TimeSpan(0, 0, 0, 30, 0), true);
    // Set before the press, so this showing ends as a failure and pays nothing.
    ads->Behaviour().showSucceeds = false;
    ASSERT_TRUE(RunUntil([] { return AdsManager::IsAdsReady(); }, 60));
    result->AdWatchButton->OnClick.Invoke();
    runtime->RunFrames(30);
    EXPECT_FALSE(result->AdWatchButton->Interactable);
    ads->Behaviour().showSucceeds = true;
    result->AdWatchButton->OnClick.Invoke();
    // The next test allows a finished advertisement the same 120 frames to pay, so an unwanted
    // second showing would have time to change the gold.
    runtime->RunFrames(120);
    EXPECT_EQ(ads->ShowRequests(), 1);
    EXPECT_EQ(PlayDataManager::Gold(), 30);

    PlayRun(TimeSpan(0, 0, 0, 31, 0), true);
    EXPECT_TRUE(result->AdWatchButton->Interactable) << "the next result offers it again";
}

TEST_F(PlayTimeAttackResult, AFinishedAdPaysTwiceMore) {
    SetScore(300, 0, 0, 0, 0, 0, 2);
    PlayRun(TimeSpan(0, 0, 0, 30, 0), true);
    ASSERT_TRUE(RunUntil([] { return AdsManager::IsAdsReady(); }, 60));
    result->AdWatchButton->OnClick.Invoke();
    // The run itself has already paid 30, so anything above that comes from the advertisement.
    ASSERT_TRUE(RunUntil([&] { return PlayDataManager::Gold() > 30; }, 120));
    // The advertisement adds twice the earnings to what was already paid: 30 + 2 * 30 = 90 gold
    // and 2 + 2 * 2 = 6 gems.
    EXPECT_EQ(PlayDataManager::Gold(), 90);
    EXPECT_EQ(PlayDataManager::Gem(), 6);
    ASSERT_TRUE(RunUntil([&] { return !result->GemScoreView->IsRolling(); }, 120));
    EXPECT_EQ(result->GemScoreView->Score->GetText(), "6");
}

TEST_F(PlayTimeAttackResult, TheToggleShowsOnlyForClearedChaptersPastTheTutorial) {
    Engine::GameObject& toggleObject = runtime->GetScene().CreateObject("Toggle");
    // The test gives the clock a button of its own, and SetupMode then shows or hides that
    // button's object.
    clock->ToggleButton = toggleObject.AddComponent<Engine::Button>();
    clock->SetupMode(EChapter::Chapter0);
    EXPECT_FALSE(toggleObject.ActiveSelf());
    clock->SetupMode(EChapter::Chapter3);
    EXPECT_FALSE(toggleObject.ActiveSelf()) << "not cleared yet";
    // The clear arrives through the event hub, as in a run. SetupMode is then called again,
    // because that is where the toggle is updated.
    Events().QV.OnChapterClear.Invoke(EChapter::Chapter3);
    clock->SetupMode(EChapter::Chapter3);
    EXPECT_TRUE(toggleObject.ActiveSelf());
}
