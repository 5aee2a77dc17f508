// Popups by name, the tutorial slideshows, the one-time grants, the settings
// and the back key.

#include <gtest/gtest.h>

#include "LobbyTestGame.h"
#include "data/PlayDataManager.h"
#include "data/PlayDataManagerState.h"
#include "data/RecordManager.h"
#include "data/RecordManagerState.h"
#include "framework/TimeScaleManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UIFlow.h"
#include "ui/LastTutorialPopup.h"
#include "ui/LastTutorialPopupState.h"
#include "ui/LobbyManager.h"
#include "ui/PopupManager.h"
#include "ui/PopupManagerState.h"
#include "ui/PopupViewBuilder.h"
#include "ui/SettingsPopup.h"
#include "ui/TutorialCompletePopup.h"
#include "ui/TutorialPopup.h"
#include "ui/TutorialPopupState.h"

using namespace Quorvel;
using Testing::LobbyTestGame;

namespace {

// Drives popups in a booted lobby and checks what the UI flow, the popup manager and the saved
// player data report afterwards. Each test starts from a returning player, because a fresh one
// would be sent on into the tutorial. Popups are opened through PopupManager or by the lobby
// itself, then operated by invoking button handlers, by tapping or by pressing the back key.
// Frames must run after such an action, since transitions and game logic advance only with them.
Engine::UIFlow& Flow() {
    return Engine::UIFlow::Current();
}

template <class T>
T& PopupOf(std::string_view name) {
    Engine::GameObject* object = PopupManager::Find(name);
    EXPECT_TRUE(object) << name;
    return *object->GetComponent<T>();
}

// Members are destroyed in reverse order, so the game shuts down before dir removes the directory
// it runs on. Keep dir declared first.
struct LobbyPopups : ::testing::Test {
    Testing::SharedDataDir dir;
    std::unique_ptr<LobbyTestGame> game;

    void SetUp() override {
        // This boots and destroys a game of its own before the next line boots the one under test
        // on the records it saved.
        Testing::WriteReturningPlayer(dir.Path());
        game = std::make_unique<LobbyTestGame>(dir.Path());
        ASSERT_TRUE(game->LobbyIsUp());
    }
    void Show(std::string_view name) {
        PopupManager::ShowPopup(name);
        // Thirty frames, half a second at 60 per second, give the opening transition time to
        // finish before a test looks at the popup.
        game->Harness().RunFrames(30);
    }
    void HideAndSettle(std::string_view name) {
        PopupManager::HidePopup(name);
        game->Harness().RunFrames(30);
    }
};

}  // namespace

TEST_F(LobbyPopups, EveryCataloguedPopupShowsAndHidesByName) {
    std::vector<std::string_view> names(PopupNames::Messages.begin(), PopupNames::Messages.end());
    names.insert(names.end(), PopupNames::Toasts.begin(), PopupNames::Toasts.end());
    for (std::string_view name :
         {"TimeAttackActivePopup", "ComingSoonPopup", "TutorialCompletePopup", "Tuto1Popup", "Tuto2Popup", "Tuto3Popup",
          "Tuto4Popup", "TutoTimeAttackModePopup", "SettingsPopup", "QuitPopup", "PausePopup"}) {
        names.push_back(name);
    }
    for (std::string_view name : names) {
        Show(name);
        EXPECT_TRUE(Flow().IsPopupShown(name)) << name;
        // This has to be fatal, because the next line dereferences CurrentPopup.
        ASSERT_TRUE(PopupManager::State().CurrentPopup.Get()) << name;
        EXPECT_EQ(PopupManager::State().CurrentPopup->PopupName, name);
        HideAndSettle(name);
        EXPECT_FALSE(Flow().IsPopupShown(name)) << name;
        // Find still returns the object after hiding: a closed popup is deactivated, not
        // destroyed.
        EXPECT_FALSE(PopupManager::Find(name)->ActiveSelf()) << name;
    }
}

TEST_F(LobbyPopups, HideActsOnlyOnTheLastPopupShownAndUnknownNamesDoNothing) {
    Show("PausePopup");
    Show("QuitPopup");
    // QuitPopup was shown last and is the current popup, so this request for the one beneath it is
    // ignored and both stay shown.
    PopupManager::HidePopup("PausePopup");
    game->Harness().RunFrames(30);
    EXPECT_TRUE(Flow().IsPopupShown("PausePopup"));
    EXPECT_TRUE(Flow().IsPopupShown("QuitPopup"));
    PopupManager::ShowPopup("NoSuchPopup");
    // An unknown name must leave the current popup in place rather than clear it.
    EXPECT_EQ(PopupManager::State().CurrentPopup->PopupName, "QuitPopup");
    HideAndSettle("QuitPopup");
    // The earlier PausePopup does not become current again; after the last popup is hidden the
    // reference is simply null.
    EXPECT_FALSE(PopupManager::State().CurrentPopup.Get());
}

TEST_F(LobbyPopups, ThePausePopupHoldsGameTimeUntilItCloses) {
    Show("PausePopup");
    // The product combines the active time scales, so a single factor of zero stops game time
    // whatever the others are.
    EXPECT_FLOAT_EQ(TimeScaleManager::Product(), 0.0f);
    HideAndSettle("PausePopup");
    EXPECT_FLOAT_EQ(TimeScaleManager::Product(), 1.0f);
}

TEST_F(LobbyPopups, ATutorialPagesThroughItsSlidesAndRecordsItsNumberOnce) {
    // The popup object exists before it is first shown, and this one reference serves both rounds.
    auto& tutorial = PopupOf<TutorialPopup>("Tuto2Popup");
    // The second round shows that reopening starts again at slide 0 with the first dot lit,
    // although the first round ended on slide 1.
    for (int round = 0; round < 2; ++round) {
        Show("Tuto2Popup");
        EXPECT_TRUE(TutorialPopup::State().IsTutorialPopupShowing);
        EXPECT_LT(TimeScaleManager::Product(), 1.0f);
        EXPECT_EQ(tutorial.SlideIndex(), 0);
        EXPECT_TRUE(tutorial.NextButton->Owner().ActiveSelf());
        EXPECT_FALSE(tutorial.EndButton->Owner().ActiveSelf());
        EXPECT_EQ(tutorial.Dots[0]->Tint, tutorial.ActiveDotColor);
        // This tutorial has two slides, so the third dot is switched off; Next is offered on slide
        // 0 and End on slide 1.
        EXPECT_FALSE(tutorial.Dots[2]->Owner().ActiveSelf());
        tutorial.NextButton->OnClick.Invoke();
        EXPECT_EQ(tutorial.SlideIndex(), 1);
        EXPECT_FALSE(tutorial.NextButton->Owner().ActiveSelf());
        EXPECT_TRUE(tutorial.EndButton->Owner().ActiveSelf());
        EXPECT_EQ(tutorial.Dots[1]->Tint, tutorial.ActiveDotColor);
        EXPECT_EQ(tutorial.Dots[0]->Tint, Engine::Color::Black());
        tutorial.EndButton->OnClick.Invoke();
        game->Harness().RunFrames(30);
        EXPECT_FALSE(Flow().IsPopupShown("Tuto2Popup"));
        EXPECT_FALSE(TutorialPopup::State().IsTutorialPopupShowing);
    }
    // Two completed rounds must leave a single entry for number 2, so finishing a tutorial again
    // adds no duplicate.
    EXPECT_EQ(std::count(PlayDataManager::State().ListWatchedTutorialIndexes.begin(),
                         PlayDataManager::State().ListWatchedTutorialIndexes.end(), 2),
              1);
    EXPECT_FLOAT_EQ(TimeScaleManager::Product(), 1.0f);
}

TEST_F(LobbyPopups, TheStripAnimationStepsOnRealTimeWhileGameTimeIsSlowed) {
    auto& tutorial = PopupOf<TutorialPopup>("Tuto1Popup");
    Show("Tuto1Popup");
    const TutorialSlideshowData& page = tutorial.SlideData[0];
    // Four frames share one strip, so each shows a quarter of its width: 1 / 4 = 0.25, the uv
    // width checked below.
    ASSERT_EQ(page.SlideCount, 4);
    std::vector<float> seen;
    // Five samples cover one full cycle and its wrap. Starting from x = 0 they read 0, 0.25, 0.5,
    // 0.75 and 0 again.
    for (int step = 0; step < 5; ++step) {
        seen.push_back(tutorial.SlideShow->Sprite.uv.x);
        EXPECT_FLOAT_EQ(tutorial.SlideShow->Sprite.uv.width, 0.25f);
        // Waiting for the change itself avoids relying on an exact frame rate. If nothing moves
        // within 60 frames, the same x is sampled again and the checks after the loop fail.
        game->Harness().RunUntil([&] { return tutorial.SlideShow->Sprite.uv.x != seen.back(); }, 60);
    }
    EXPECT_FLOAT_EQ(seen[1] - seen[0], 0.25f);
    EXPECT_FLOAT_EQ(seen[4], seen[0]);  // four frames, then round again
    HideAndSettle("Tuto1Popup");
}

TEST_F(LobbyPopups, TheTutorialCompletePopupOpensChapter1WithItsGrantOnlyOnce) {
    // The returning player already has Chapter1 open, which would suppress the grant, so the list
    // is cut back to Chapter0 first.
    RecordManager::State().ChapterPlayRecord.ListOpened = {EChapter::Chapter0};
    // Balances are compared with these starting values, so the test does not depend on what a
    // returning player owns.
    const int gold = PlayDataManager::Gold(), gem = PlayDataManager::Gem();
    Show("TutorialCompletePopup");
    EXPECT_TRUE(RecordManager::IsChapterOpen(EChapter::Chapter1));
    EXPECT_EQ(PlayDataManager::Gold(), gold + TutorialCompletePopup::GrantGold);
    EXPECT_EQ(PlayDataManager::Gem(), gem + TutorialCompletePopup::GrantGem);
    PopupOf<TutorialCompletePopup>("TutorialCompletePopup").CloseButton->OnClick.Invoke();
    game->Harness().RunFrames(60);
    // After it has closed the lobby selects Chapter1, now unlocked.
    LobbyManager& lobby = *LobbyManager::Instance();
    EXPECT_EQ(lobby.SelectedChapter, EChapter::Chapter1);
    EXPECT_FALSE(lobby.ButtonOf(EChapter::Chapter1)->IsLocked());
    // Chapter1 is open by now, so this second showing must leave gold and gems at one grant above
    // the start.
    Show("TutorialCompletePopup");
    EXPECT_EQ(PlayDataManager::Gold(), gold + TutorialCompletePopup::GrantGold);
    EXPECT_EQ(PlayDataManager::Gem(), gem + TutorialCompletePopup::GrantGem);
}

TEST_F(LobbyPopups, ClosingTheLastTutorialLeadsToTheCompletePopupOnlyWhileChapter1IsClosed) {
    struct Case {
        bool chapter1Open;
        bool expectComplete;
    };
    for (Case c : {Case{true, false}, Case{false, true}}) {
        // The list is rebuilt in each round, so neither case depends on chapters opened by the one
        // before.
        RecordManager::State().ChapterPlayRecord.ListOpened = {EChapter::Chapter0};
        if (c.chapter1Open) RecordManager::State().ChapterPlayRecord.ListOpened.push_back(EChapter::Chapter1);
        // Registration comes before re-entry because the popup appears when the lobby sets itself
        // up again, not at this call.
        LobbyManager::Instance()->RegisterLastTutoPopup();
        ASSERT_TRUE(game->ReenterLobby());
        ASSERT_TRUE(Flow().IsPopupShown("Tuto4Popup"));
        auto& last = PopupOf<LastTutorialPopup>("Tuto4Popup");
        EXPECT_TRUE(LastTutorialPopup::State().IsTutorialPopupShowing);
        // Two presses of Next reach the last slide, where End finishes the tutorial.
        last.NextButton->OnClick.Invoke();
        last.NextButton->OnClick.Invoke();
        last.EndButton->OnClick.Invoke();
        game->Harness().RunFrames(30);
        // With Chapter1 open the tutorial just closes; with only Chapter0 open,
        // TutorialCompletePopup follows within the 30 frames.
        EXPECT_EQ(Flow().IsPopupShown("TutorialCompletePopup"), c.expectComplete) << c.chapter1Open;
        if (c.expectComplete) HideAndSettle("TutorialCompletePopup");
    }
}

TEST_F(LobbyPopups, SettingsSwitchTheLanguageAndLightTheChosenButton) {
    Show("SettingsPopup");
    auto& settings = PopupOf<SettingsPopup>("SettingsPopup");
    // A button's colour is read from the image it tints, so the check covers what is drawn.
    auto face = [](const Engine::Ref<Engine::Button>& b) {
        return dynamic_cast<Engine::Image*>(b->TargetGraphic.Get())->Tint;
    };
    // Unlike OnClick.Invoke, a tap goes through screen coordinates, so the button must also be
    // laid out where a finger can hit it.
    game->Tap(*settings.KoreanButton->Owner().GetComponent<Engine::RectTransform>());
    EXPECT_EQ(Engine::Localization::Current().CurrentLanguage(), "ko");
    EXPECT_EQ(face(settings.KoreanButton), SettingsPopup::LitColor);
    EXPECT_EQ(face(settings.EnglishButton), SettingsPopup::DimColor);
    // The lookup follows the switch at once, with no restart or lobby re-entry in between.
    EXPECT_EQ(Engine::Localization::Current().Get("LOBBY_NAVI_START"), "시작");
    game->Tap(*settings.EnglishButton->Owner().GetComponent<Engine::RectTransform>());
    EXPECT_EQ(Engine::Localization::Current().CurrentLanguage(), "en");
    EXPECT_EQ(face(settings.EnglishButton), SettingsPopup::LitColor);
}

TEST_F(LobbyPopups, TheBackKeyClosesTheCurrentPopupOrAsksToQuit) {
    // The key is held for one frame so the game sees it go down, then released so that the next
    // call counts as a new press.
    auto pressBack = [&] {
        game->Harness().Key(Engine::Key::Escape, true);
        game->Harness().RunFrames(1);
        game->Harness().Key(Engine::Key::Escape, false);
        game->Harness().RunFrames(30);
    };
    Show("SettingsPopup");
    pressBack();
    EXPECT_FALSE(Flow().IsPopupShown("SettingsPopup"));
    // No popup is current after the first press, so this one opens QuitPopup; the third press
    // closes it like any other current popup.
    pressBack();
    EXPECT_TRUE(Flow().IsPopupShown("QuitPopup"));
    pressBack();
    EXPECT_FALSE(Flow().IsPopupShown("QuitPopup"));
    // Tutorials are finished with their own button, never by the back key.
    Show("Tuto3Popup");
    pressBack();
    EXPECT_TRUE(Flow().IsPopupShown("Tuto3Popup"));
    // Opening and dismissing QuitPopup with the back key must not itself ask the runtime to quit.
    EXPECT_FALSE(game->Harness().Runtime().QuitRequested());
}
