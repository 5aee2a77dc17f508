/*
 * Plays the result screen from the game over message to the trip home, checking payout, rolling
 * digits, skipping and the ad bonus. A test first sets the score and the stored totals, because
 * opening the view already pays the earnings out. OpenResult then sends the flow message, waits
 * for the transition and fetches the manager and viewer that the later checks use. Wallet values
 * come from PlayDataManager and shown values from the viewer, so payment and display are checked
 * apart.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "data/PlayDataManager.h"
#include "data/RecordManager.h"
#include "events/BallEvent.h"
#include "events/GameEvents.h"
#include "events/NodeEvent.h"
#include "events/QVEvent.h"
#include "events/TimerEvent.h"
#include "events/UIFlowMessage.h"
#include "platform/core/GameObject.h"
#include "platform/services/FakeRewardedAdService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFlow.h"
#include "play/GameOverController.h"
#include "play/IResultPopups.h"
#include "play/PlayManager.h"
#include "play/PlayManagerState.h"
#include "play/ResultHooks.h"
#include "play/ResultHud.h"
#include "play/ResultManager.h"
#include "play/ResultPayout.h"
#include "play/ResultScoreViewer.h"
#include "play/ResultViewer.h"
#include "play/ResultViews.h"
#include "play/results/ResultsFixture.h"
#include "types/EAbility.h"

using namespace Quorvel;

namespace {
/// The result screens' popups as a record of their names.
struct PopupRecorder final : IResultPopups {
    // Keeps a reference rather than a copy, so the vector has to outlive every ShowPopup call.
    explicit PopupRecorder(std::vector<std::string>& shown) : shown(shown) {}
    void ShowPopup(std::string_view name) override { shown.emplace_back(name); }
    std::vector<std::string>& shown;
};
}  // namespace

namespace {

// Builds the result view on the fixture's canvas before each test and holds shortcuts to its
// parts. The manager and viewer pointers stay null until OpenResult, or the test itself, fetches
// them.
class PlayResultScreen : public Testing::ResultsFixture {
protected:
    void SetUp() override {
        ResultsFixture::SetUp();
        view = &BuildResultView(runtime->GetScene(), CanvasTransform());
        runtime->RunFrame();
    }
    // Opens the result view as the flow does after a game over, and waits for its show to finish.
    void OpenResult() {
        // Score, gold and the cleared-stage flag have to be set before this message, since the
        // payout happens while the view opens.
        Engine::UIFlow::Current().SendMessage(UIFlowMessage::GameOver);
        ASSERT_TRUE(RunUntil([] { return !Engine::UIFlow::Current().IsTransitioning(ResultViewName); }, 120));
        manager = view->GetComponent<ResultManager>();
        viewer = view->GetComponent<ResultViewer>();
        // A fatal check ends only this helper, not the calling test, which carries on with
        // whatever was set so far.
        ASSERT_NE(manager, nullptr);
    }
    // Finds a board by name and returns its shown text. An unknown name gives a readable marker,
    // so the comparison fails with a hint instead of a crash. It needs the viewer, so OpenResult
    // comes first.
    std::string Digit(const char* name) const {
        for (const ResultViewer::ScoreBoard& b : viewer->Scores)
            if (b.name == name) return b.Digit->Score->GetText();
        return "(no board)";
    }
    // An offer needs both the area to be visible and the button to accept presses; after the ad
    // was watched the button alone is switched off.
    bool AdOffered() const { return viewer->ButtonArea->ActiveSelf() && viewer->WatchAdButton->Interactable; }

    Engine::GameObject* view = nullptr;
    ResultManager* manager = nullptr;
    ResultViewer* viewer = nullptr;
};

}  // namespace

TEST_F(PlayResultScreen, PaysOutRollsEveryBoardAndShowsTheTotals) {
    // The arguments are attack, kill, combo, weakpoint, time, bonus gold and gems. The first five
    // add up to 995, which makes 99 gold, and the 3 bonus gold bring it to 102.
    SetScore(400, 300, 150, 100, 45, 3, 2);  // total 995
    PlayManager::State().ClearLeastOneStage = true;
    PlayDataManager::UpdateGold(1000, true);
    OpenResult();
    // Checked right after opening, while the boards still have to roll, so the payment does not
    // depend on the player watching to the end.
    EXPECT_EQ(PlayDataManager::Gold(), 1000 + 102) << "paid as Setup runs: floor(1 x (3 + 99))";
    EXPECT_EQ(PlayDataManager::Gem(), 2);
    EXPECT_TRUE(manager->IsHighScoreRun());
    EXPECT_EQ(PlayDataManager::GetHighScore(), 995);
    EXPECT_EQ(playCounts, 1);
    EXPECT_EQ(PlayDataManager::GetTodayPlayCount(deviceNow), 1);

    ASSERT_TRUE(RunUntil([&] { return endScoreRolls > 0; }));
    EXPECT_EQ(Digit("ATTACK"), "400");
    EXPECT_EQ(Digit("KILL"), "300");
    EXPECT_EQ(Digit("WEAKPOINT"), "100");
    EXPECT_EQ(Digit("TIME"), "45");
    EXPECT_EQ(Digit("BONUS_MAIN"), "0") << "bonus rows roll even at 0";
    EXPECT_EQ(viewer->TotalScore->GetText(), "995");
    EXPECT_EQ(viewer->GoldScoreView->Score->GetText(), "102");
    EXPECT_TRUE(viewer->NewRecordSign->ActiveSelf());
    EXPECT_TRUE(viewer->FullBtn->ActiveSelf() || viewer->ButtonArea->ActiveSelf());
    EXPECT_EQ(Sent("END_RESULT"), 0) << "the screen stays until the player goes home";
    // Two more seconds of frames would reveal a second end-of-roll event, and they give the
    // pointer time to arrive.
    runtime->RunFrames(120);
    EXPECT_EQ(endScoreRolls, 1);
    EXPECT_GE(viewer->PointerProgress(), 1.0f) << "the pointer slid to the stage reached";
}

TEST_F(PlayResultScreen, SkipEndsEveryBoardAtOnceAndOnlyOnce) {
    SetScore(12345, 2000, 0, 0, 0, 0, 0);
    OpenResult();
    // Skipping proves something only while a board is still rolling, so the test waits for the
    // first one to start.
    ASSERT_TRUE(RunUntil([&] { return viewer->Scores[0].Digit->IsRolling(); }, 30));
    EXPECT_NE(Digit("ATTACK"), "12,345") << "still flickering";
    manager->Skip();
    EXPECT_EQ(Digit("ATTACK"), "12,345");
    EXPECT_EQ(Digit("KILL"), "2,000");
    EXPECT_EQ(endScoreRolls, 1);
    EXPECT_TRUE(manager->Skipped());
    // The second skip comes after everything has settled and must not announce the final result
    // again.
    manager->Skip();
    runtime->RunFrames(120);
    EXPECT_EQ(endScoreRolls, 1) << "the final result shows once";
    EXPECT_EQ(playCounts, 0) << "a run that cleared no stage is not counted as a play";
    // 12345 + 2000 = 14345 points, and a tenth of that rounded down is 1434 gold.
    EXPECT_EQ(PlayDataManager::Gold(), 1434) << "but its earnings are paid";
}

TEST_F(PlayResultScreen, AdBonusPaysTwiceTheEarningsAgainOnce) {
    SetScore(1000, 0, 0, 0, 0, 0, 4);
    // The ad has to be loaded before the result opens for the offer to appear.
    ASSERT_TRUE(RunUntil([] { return AdsManager::IsAdsReady(); }, 60));
    OpenResult();
    manager->Skip();
    ASSERT_TRUE(AdOffered());
    const int paid = PlayDataManager::Gold();
    ASSERT_EQ(paid, 100);
    manager->WatchAdButton->OnClick.Invoke();
    manager->WatchAdButton->OnClick.Invoke();  // a second press while the ad shows is dropped
    ASSERT_TRUE(RunUntil([&] { return manager->AdWatched(); }, 120));
    // The 100 gold already paid plus twice 100 makes 300; in the same way 4 gems become 4 + 8 =
    // 12.
    EXPECT_EQ(PlayDataManager::Gold(), 300);
    EXPECT_EQ(PlayDataManager::Gem(), 12);
    EXPECT_FALSE(viewer->WatchAdButton->Interactable);
    // Waits until another ad is ready, so the refusal below can come only from the bonus being
    // used up and not from a lack of ads.
    ASSERT_TRUE(RunUntil([] { return AdsManager::IsAdsReady(); }, 60));
    manager->OnClickWatchAdButton();
    runtime->RunFrames(120);
    EXPECT_EQ(PlayDataManager::Gold(), 300) << "watched once per result";
    EXPECT_EQ(ads->ShowRequests(), 1);
    // The gold display rolls on to the new sum, so its text is read only once it has stopped.
    ASSERT_TRUE(RunUntil([&] { return !viewer->GoldScoreView->IsRolling(); }, 120));
    EXPECT_EQ(viewer->GoldScoreView->Score->GetText(), "300");
}

TEST_F(PlayResultScreen, NoAdOfferWithoutALoadedAdOrWithoutGold) {
    std::vector<std::string> popups;
    runtime->State().Seams.Install<IResultPopups>(std::make_unique<PopupRecorder>(popups));
    // Loading is made to fail before any frames of this test run, and the 30 frames below give the
    // service time to try.
    ads->Behaviour().loadSucceeds = false;
    SetScore(5, 0, 0, 0, 0, 0, 0);  // earns no gold
    runtime->RunFrames(30);
    OpenResult();
    manager->Skip();
    EXPECT_FALSE(viewer->ButtonArea->ActiveSelf());
    EXPECT_TRUE(viewer->FullBtn->ActiveSelf());
    // Called directly because the button's area is hidden. It must show the toast and request no
    // ad.
    manager->OnClickWatchAdButton();
    EXPECT_EQ(popups, (std::vector<std::string>{"NoMoreAdsToast"}));
    EXPECT_EQ(ads->ShowRequests(), 0);
    manager->ToHomeButtonBig->OnClick.Invoke();
    EXPECT_EQ(Sent("END_RESULT"), 1);
}

// Runs two deaths in a row through one run controller and one result view, so it also shows that
// the screen can be opened again after going home. Gold and play counts are running sums across
// both cases.
TEST_F(PlayResultScreen, FallAndTimeOutDeathsReachTheResultWithTheirPayout) {
    // The real run controller carries each death through game over to the result view.
    Engine::Scene& scene = runtime->GetScene();
    BuildGameOverSign(scene, CanvasTransform());
    scene.CreateObject("Play").AddComponent<PlayManager>();
    runtime->RunFrame();
    Events().QV.OnRaiseAbilityValue.Invoke(EAbility::GOLDGAIN, AbilityValue{0.1f});

    struct Case {
        const char* death;
        bool clearedAStage;
        int total, bonusGold;
        int gold, plays;
    };
    // With the gold ability at 0.1, the fall pays 1.1 x (99 + 3) = 112.2, so 112, and the time-out
    // pays 1.1 x 33 = 36.3, so 36. Only the fall cleared a stage, so only it counts as a play.
    const Case cases[] = {{"fall", true, 995, 3, 112, 1}, {"time-out", false, 330, 0, 36, 0}};
    int gold = 0;
    int plays = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.death);
        SetScore(c.total, 0, 0, 0, 0, c.bonusGold, 0);
        PlayManager::State().ClearLeastOneStage = c.clearedAStage;
        // Messages add up over both cases, so the wait compares with the count taken before this
        // death instead of with a fixed number.
        const int gameOvers = Sent("GAME_OVER");
        // Made into a string first, because comparing the two character pointers would compare
        // addresses, not text.
        if (std::string(c.death) == "fall") {
            Events().Ball.OnFallDown.Invoke();
        } else {
            Events().Timer.OnTimerEnd.Invoke();
        }
        ASSERT_TRUE(RunUntil([&] { return Sent("GAME_OVER") > gameOvers; }, 60 * 5)) << "game over follows the sign";
        EXPECT_TRUE(Engine::UIFlow::Current().IsViewShown(ResultViewName));
        gold += c.gold;
        plays += c.plays;
        EXPECT_EQ(PlayDataManager::Gold(), gold);
        EXPECT_EQ(playCounts, plays);
        manager = view->GetComponent<ResultManager>();
        manager->Skip();
        manager->OnGoHome();
        // The view has to be gone before the next case starts, or the check that it is shown could
        // pass on the old one.
        ASSERT_TRUE(RunUntil([] { return !Engine::UIFlow::Current().IsViewShown(ResultViewName); }, 120));
    }
}
