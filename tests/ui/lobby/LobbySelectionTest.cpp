// Choosing chapters in the lobby: open and locked chapters, the selector's
// slide, the padlock and glow pieces, and the lobby ball.

#include <gtest/gtest.h>

#include "LobbyTestGame.h"
#include "ball/BallMover.h"
#include "data/PlayDataManager.h"
#include "data/PlayDataManagerState.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/physics/Body2D.h"
#include "platform/ui/Canvas.h"
#include "ui/LastChapterGlower.h"
#include "ui/LobbyManager.h"
#include "ui/PadlockElement.h"

using namespace Quorvel;
using Testing::LobbyTestGame;

namespace {

// Starts each test in the lobby of a returning player, with Chapter1 open and Chapter2 locked, and
// then works the chapter selector, the padlocks and the ball. Choices go through LobbyManager,
// which updates the buttons, the stored selection and the scroll position; slides, shakes and
// fades need frames to run before their results can be read. The directory is declared ahead of
// the game, so it is destroyed after it, and lobby points into that running game. The glow colours
// are checked on their own, without a game.
struct ReturningLobby : ::testing::Test {
    Testing::SharedDataDir dir;
    std::unique_ptr<LobbyTestGame> game;
    LobbyManager* lobby = nullptr;

    void SetUp() override {
        Testing::WriteReturningPlayer(dir.Path());
        game = std::make_unique<LobbyTestGame>(dir.Path());
        ASSERT_TRUE(game->LobbyIsUp());
        lobby = LobbyManager::Instance();
    }
    Engine::RectTransform& RectOf(Engine::Component& c) { return *c.Owner().GetComponent<Engine::RectTransform>(); }
};

}  // namespace

TEST_F(ReturningLobby, TappingALockedChapterShakesItsPadlockAndChangesNothing) {
    // Chapter1 is chosen first and its slide allowed to finish, so that any later change of the
    // scroll position could only come from the tap on the locked chapter.
    lobby->OnClickChapterSelectedButton(EChapter::Chapter1);
    game->Harness().RunFrames(40);
    StartChapterButton& locked = *lobby->ButtonOf(EChapter::Chapter2);
    const float scroll = lobby->SelectorScroll->HorizontalNormalizedPosition();
    game->Tap(RectOf(locked));
    // Six frames are well inside the one-second shake, at a moment when the padlock is tilted.
    game->Harness().RunFrames(6);
    EXPECT_TRUE(locked.IsShaking());
    EXPECT_NE(locked.Padlock->GetTransform().LocalEulerAngles().z, 0.0f);
    EXPECT_EQ(lobby->SelectedChapter, EChapter::Chapter1);
    EXPECT_EQ(PlayDataManager::SelectedChapter(), EChapter::Chapter1);
    EXPECT_TRUE(lobby->ButtonOf(EChapter::Chapter1)->IsSelected());
    EXPECT_FALSE(locked.IsSelected());
    EXPECT_FLOAT_EQ(lobby->SelectorScroll->HorizontalNormalizedPosition(), scroll);
    // The shake lasts one second and leaves the padlock upright.
    game->Harness().RunSeconds(1.1);
    EXPECT_FALSE(locked.IsShaking());
    EXPECT_FLOAT_EQ(locked.Padlock->GetTransform().LocalEulerAngles().z, 0.0f);
}

TEST_F(ReturningLobby, SelectingAnOpenChapterStoresItMovesTheGlowAndSlidesTheSelector) {
    // Starting from Chapter0 puts the selector at the far left, so the next choice has a real
    // distance to slide.
    lobby->OnClickChapterSelectedButton(EChapter::Chapter0);
    game->Harness().RunFrames(40);
    EXPECT_NEAR(lobby->SelectorScroll->HorizontalNormalizedPosition(), 0.0f, 1e-3f);
    lobby->OnClickChapterSelectedButton(EChapter::Chapter1);
    game->Harness().RunFrames(40);
    EXPECT_EQ(PlayDataManager::SelectedChapter(), EChapter::Chapter1);
    EXPECT_TRUE(lobby->ButtonOf(EChapter::Chapter1)->IsSelected());
    EXPECT_FALSE(lobby->ButtonOf(EChapter::Chapter0)->IsSelected());
    // Seven chapter cards: Chapter1 sits at one sixth of the way.
    EXPECT_EQ(lobby->SelectStep(), 6);
    EXPECT_NEAR(lobby->SelectorScroll->HorizontalNormalizedPosition(), 1.0f / 6.0f, 1e-3f);
}

TEST_F(ReturningLobby, AFlickPushesTheLobbyBallAndATapInPlaceDoesNot) {
    game->Harness().RunSeconds(1.5);  // the ball settles on the cage floor
    BallMover* ball = lobby->LobbyBall.Get();
    ASSERT_TRUE(ball);
    auto* body = ball->Owner().GetComponent<Engine::Body2D>();
    const Engine::Vec2 before = body->Velocity();
    // Start and end are the same point, so the drag has no length and the ball must keep its
    // velocity exactly. No frame runs in between, so physics cannot change the values either.
    lobby->OnBeginDrag({400, 1200});
    lobby->OnEndDrag({400, 1200});
    EXPECT_EQ(body->Velocity().x, before.x);
    EXPECT_EQ(body->Velocity().y, before.y);
    // A drag up and to the right (canvas y grows upwards) throws the ball that way.
    lobby->OnBeginDrag({400, 1200});
    // The drag covers 300 units on both axes, so both velocity components must come out equal.
    // They are read before the next frame, as gravity would soon pull them apart.
    lobby->OnEndDrag({700, 1500});
    EXPECT_GT(body->Velocity().x, 5.0f);
    EXPECT_NEAR(body->Velocity().x, body->Velocity().y, 1e-3f);
}

TEST_F(ReturningLobby, ReenteringKeepsTheBallUntilTheEquippedSkinChanges) {
    BallMover* first = lobby->LobbyBall.Get();
    ASSERT_TRUE(first);
    // An entry with the same equipped skin must reuse the ball, so the pointer stays the same.
    ASSERT_TRUE(game->ReenterLobby());
    EXPECT_EQ(lobby->LobbyBall.Get(), first);
    // Writing the state alone does not swap the ball; the comparison with LobbyBallSkin comes on
    // the next entry, and two frames then let the exchange finish.
    PlayDataManager::State().LastSelected.EquippedBallSkin = EBallName::Star;
    ASSERT_TRUE(game->ReenterLobby());
    game->Harness().RunFrames(2);
    EXPECT_NE(lobby->LobbyBall.Get(), first);
    EXPECT_EQ(lobby->LobbyBallSkin, EBallName::Star);
}

TEST_F(ReturningLobby, TheCageIsOnlyPresentWhileTheLobbyIsShown) {
    BallMover* ball = lobby->LobbyBall.Get();
    ASSERT_TRUE(ball);
    game->Harness().Send("TO_SHOP");
    game->Settle();
    // Checked through the hierarchy, so it also holds when a parent of the ball is what gets
    // switched off.
    EXPECT_FALSE(ball->Owner().ActiveInHierarchy());
    game->Harness().Send("BACK_TO_LOBBY");
    game->Settle();
    EXPECT_TRUE(ball->Owner().ActiveInHierarchy());
}

TEST_F(ReturningLobby, APadlockOpensRaisingItsHookThenFadesOut) {
    PadlockElement& padlock = *lobby->ButtonOf(EChapter::Chapter2)->Padlock;
    padlock.Open();
    EXPECT_TRUE(padlock.IsOpening());
    // At 0.2 s the hook is on its way, above its closed position but still below 0. At 0.2 + 0.25
    // = 0.45 s the closed body has given way to the opened piece, and at 1.15 s that piece has
    // faded and the opening is over.
    game->Harness().RunSeconds(0.2);
    EXPECT_GT(padlock.Hook->AnchoredPosition.y, PadlockElement::HookClosedPosition.y);
    EXPECT_LT(padlock.Hook->AnchoredPosition.y, 0.0f);
    game->Harness().RunSeconds(0.25);
    EXPECT_FALSE(padlock.Body->ActiveSelf());
    EXPECT_TRUE(padlock.Opened->Owner().ActiveSelf());
    game->Harness().RunSeconds(0.7);
    EXPECT_FALSE(padlock.Opened->Owner().ActiveSelf());
    EXPECT_FALSE(padlock.IsOpening());
    // Closing has to work after a complete opening too: the body comes back and the hook returns
    // to its closed height.
    padlock.Close();
    EXPECT_TRUE(padlock.Body->ActiveSelf());
    EXPECT_EQ(padlock.Hook->AnchoredPosition.y, PadlockElement::HookClosedPosition.y);
}

TEST(UILastChapterGlower, HueWrapsAndTheRainbowIsPastel) {
    // With saturation 0.5 and value 1 the largest channel is 1 and the smallest 1 x (1 - 0.5) =
    // 0.5 at any hue. The last sample lies just before the hue wraps round to red.
    for (float h : {0.0f, 0.2f, 0.5f, 0.8f, 0.999f}) {
        const Engine::Color c = LastChapterGlower::FromHSV(h, 0.5f, 1.0f);
        const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
        EXPECT_FLOAT_EQ(hi, 1.0f) << h;
        EXPECT_FLOAT_EQ(lo, 0.5f) << h;
    }
    const Engine::Color red = LastChapterGlower::FromHSV(0.0f, 0.5f, 1.0f);
    EXPECT_FLOAT_EQ(red.r, 1.0f);
    EXPECT_FLOAT_EQ(red.g, 0.5f);
}
