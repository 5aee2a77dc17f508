// Entering the game: the first-time tutorial hand-off, a returning player's
// lobby, the mode fall-back and the lobby's one-time announcements.

#include <gtest/gtest.h>

#include "LobbyTestGame.h"
#include "data/GameSettings.h"
#include "data/PlayDataManager.h"
#include "data/RecordManager.h"
#include "data/RecordManagerState.h"
#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIFlow.h"
#include "play/StageManager.h"
#include "play/TimeAttackClock.h"
#include "ui/LobbyManager.h"
#include "ui/LobbyManagerState.h"
#include "ui/PopupManager.h"

using namespace Quorvel;
using Testing::LobbyTestGame;

namespace {

// Boots a game on a fresh save or on one written for a returning player, brings it into the lobby
// and checks what the lobby decides there. Most decisions fall on entry: a test changes records,
// mode or flags first and then calls ReenterLobby, and nothing is expected to react before that.
// Results are read from the count of start messages sent, the popups shown and the stored player
// data. The shared directory carries a save from one game to the next where a test needs two.
constexpr std::string_view Start = "START_GAME_FROM_LOBBY";

bool PopupShown(std::string_view name) {
    return Engine::UIFlow::Current().IsPopupShown(name);
}

}  // namespace

TEST(UILobbyManager, AFreshSaveGoesFromTheLobbyIntoTheTutorialChapterExactlyOnce) {
    // No directory is passed, so the game starts without a returning player's save. By the time
    // the constructor returns, the hand-off to the tutorial has already taken place.
    LobbyTestGame game;
    EXPECT_EQ(game.CountSent(Start), 1);
    EXPECT_EQ(PlayDataManager::SelectedChapter(), EChapter::Chapter0);
    EXPECT_EQ(StageManager::StartChapter(), EChapter::Chapter0);
    EXPECT_TRUE(Engine::UIFlow::Current().IsViewShown("Play"));

    // Back in the lobby the hand-off has removed itself: the player stays.
    game.Harness().Send("FORCE_TO_LOBBY");
    game.Settle();
    // The extra frames give a second hand-off time to fire; the count staying at 1 shows that it
    // does not.
    game.Harness().RunFrames(30);
    EXPECT_TRUE(Engine::UIFlow::Current().IsViewShown("Lobby"));
    EXPECT_EQ(game.CountSent(Start), 1);
}

TEST(UILobbyManager, AReturningPlayerWithChapter1OpenStaysInTheLobby) {
    Testing::SharedDataDir dir;
    Testing::WriteReturningPlayer(dir.Path());
    LobbyTestGame game(dir.Path());
    ASSERT_TRUE(game.LobbyIsUp());
    // Staying put can only be shown by waiting, so a second's worth of frames passes before the
    // count is read.
    game.Harness().RunFrames(60);
    EXPECT_EQ(game.CountSent(Start), 0);
    EXPECT_TRUE(Engine::UIFlow::Current().IsViewShown("Lobby"));
    // Chapter1 is open, the chapters beyond it are locked.
    LobbyManager& lobby = *LobbyManager::Instance();
    EXPECT_FALSE(lobby.ButtonOf(EChapter::Chapter1)->IsLocked());
    EXPECT_TRUE(lobby.ButtonOf(EChapter::Chapter2)->IsLocked());
}

TEST(UILobbyManager, StartSetsTheStartChapterAndSendsTheStartMessage) {
    Testing::SharedDataDir dir;
    Testing::WriteReturningPlayer(dir.Path());
    LobbyTestGame game(dir.Path());
    ASSERT_TRUE(game.LobbyIsUp());
    LobbyManager& lobby = *LobbyManager::Instance();
    lobby.OnClickChapterSelectedButton(EChapter::Chapter1);
    game.Harness().RunFrames(30);
    // The tap goes to the button's rectangle, so the start passes through the UI input and not
    // through a direct call to the lobby.
    game.Tap(*lobby.StartButton->Owner().GetComponent<Engine::RectTransform>());
    EXPECT_EQ(game.CountSent(Start), 1);
    EXPECT_EQ(StageManager::StartChapter(), EChapter::Chapter1);
}

TEST(UILobbyManager, TimeAttackWithNoClearedChapterFallsBackToNormalMode) {
    Testing::SharedDataDir dir;
    Testing::WriteReturningPlayer(dir.Path());
    LobbyTestGame game(dir.Path());
    ASSERT_TRUE(game.LobbyIsUp());
    // Index 1 is time attack and 0 is normal mode. The stored mode is only checked when the lobby
    // is entered again, where the lack of a cleared chapter sets it back to 0.
    PlayDataManager::SetGameModeIndex(1);
    ASSERT_TRUE(game.ReenterLobby());
    LobbyManager& lobby = *LobbyManager::Instance();
    EXPECT_EQ(PlayDataManager::GameModeIndex(), 0);
    EXPECT_FALSE(TimeAttackClock::IsTimeAttackMode());
    EXPECT_TRUE(lobby.NormalModeChapterHolder->ActiveSelf());
    EXPECT_FALSE(lobby.TimeAttackModeChapterHolder->ActiveSelf());
}

TEST(UILobbyManager, TimeAttackShowsOnlyClearedChaptersAndKeepsTheStoredSelection) {
    Testing::SharedDataDir dir;
    Testing::WriteReturningPlayer(dir.Path());
    LobbyTestGame game(dir.Path());
    ASSERT_TRUE(game.LobbyIsUp());
    // Chapter3 is open but not cleared, which separates the two lists: its button has to stay
    // hidden in time attack. The records are written straight into the state, before the lobby is
    // entered again.
    RecordManager::State().ChapterPlayRecord.ListCleared = {EChapter::Chapter1, EChapter::Chapter2};
    RecordManager::State().ChapterPlayRecord.ListOpened = {EChapter::Chapter1, EChapter::Chapter2, EChapter::Chapter3};
    PlayDataManager::UpdateSelectChapter(EChapter::Chapter1);
    PlayDataManager::SetGameModeIndex(1);
    ASSERT_TRUE(game.ReenterLobby());
    LobbyManager& lobby = *LobbyManager::Instance();
    EXPECT_TRUE(TimeAttackClock::IsTimeAttackMode());
    EXPECT_TRUE(lobby.TimeAttackModeChapterHolder->ActiveSelf());
    for (const TimeAttackChapterSet& set : lobby.TimeAttackChapters) {
        const bool cleared = set.Chapter == EChapter::Chapter1 || set.Chapter == EChapter::Chapter2;
        EXPECT_EQ(set.Button->ActiveSelf(), cleared) << EnumName(set.Chapter);
    }
    // In time attack a choice changes only the lobby's own SelectedChapter. The stored selection
    // stays at Chapter1, so normal mode finds its chapter again.
    lobby.OnClickChapterSelectedButton(EChapter::Chapter2);
    game.Harness().RunFrames(40);
    EXPECT_EQ(lobby.SelectedChapter, EChapter::Chapter2);
    EXPECT_EQ(PlayDataManager::SelectedChapter(), EChapter::Chapter1);
    // Two cards are visible and Chapter2 is the last, so the scroll ends fully to the right, at 1.
    EXPECT_NEAR(lobby.TimeAttackChapterScrollRect->HorizontalNormalizedPosition(), 1.0f, 1e-3f);
}

TEST(UILobbyManager, TheComingSoonPopupGrantsItsGemsOncePerSave) {
    Testing::SharedDataDir dir;
    Testing::WriteReturningPlayer(dir.Path());
    {
        // The block ends the first game before the second opens the same directory, so the second
        // learns of the grant only from what was saved.
        LobbyTestGame game(dir.Path());
        ASSERT_TRUE(game.LobbyIsUp());
        const int gems = PlayDataManager::Gem();
        // The flag asks for the popup on the next entry. The gems are added as it is shown, so the
        // balance is already 500 higher while it is still open.
        LobbyManager::State().ShowComingSoonPopup = true;
        ASSERT_TRUE(game.ReenterLobby());
        EXPECT_TRUE(PopupShown("ComingSoonPopup"));
        EXPECT_EQ(PlayDataManager::Gem(), gems + 500);
        PopupManager::HidePopup("ComingSoonPopup");
        game.Settle();
        game.Harness().RunFrames(30);
        // The second entry in the same game brings neither the popup nor another 500 gems.
        ASSERT_TRUE(game.ReenterLobby());
        EXPECT_FALSE(PopupShown("ComingSoonPopup"));
        EXPECT_EQ(PlayDataManager::Gem(), gems + 500);
    }
    LobbyTestGame again(dir.Path());
    // The flag is raised again on purpose: the popup stays away because the save remembers it, not
    // because nobody asked for it.
    LobbyManager::State().ShowComingSoonPopup = true;
    ASSERT_TRUE(again.ReenterLobby());
    EXPECT_FALSE(PopupShown("ComingSoonPopup"));
}

TEST(UILobbyManager, AFirstChapterClearAnnouncesTimeAttackWithTheTutorialThenTheShortNotice) {
    Testing::SharedDataDir dir;
    Testing::WriteReturningPlayer(dir.Path());
    LobbyTestGame game(dir.Path());
    ASSERT_TRUE(game.LobbyIsUp());
    LobbyManager& lobby = *LobbyManager::Instance();
    // The cleared chapter is only noted here; the announcement waits for the next entry to the
    // lobby.
    lobby.SetAsNewClearedChapter(EChapter::Chapter1);
    ASSERT_TRUE(game.ReenterLobby());
    EXPECT_TRUE(PopupShown("TutoTimeAttackModePopup"));
    // Chapter0 stands for no newly cleared chapter. The value is put back once announced, so a
    // later entry does not repeat the popup.
    EXPECT_EQ(lobby.NewClearedChapter, EChapter::Chapter0);
    // Going through the time-attack tutorial records it; the next clear gets the short notice.
    Events().QV.OnFinishTutorialPopup.Invoke(LobbyManager::TimeAttackTutorialIndex);
    PopupManager::HidePopup("TutoTimeAttackModePopup");
    game.Settle();
    EXPECT_EQ(GameSettings::Get(GameSettings::TutoTimeAtk), 1);
    lobby.SetAsNewClearedChapter(EChapter::Chapter2);
    ASSERT_TRUE(game.ReenterLobby());
    EXPECT_TRUE(PopupShown("TimeAttackActivePopup"));
}
