/*
 * Runs whole bonus games headlessly and checks what the player and the rest of the game would
 * notice: lanes, coins, sounds, camera, time scale and the events that hand the run back. Apart
 * from the picture test, the cases work on a BonusField, which gives access to the manager, board,
 * ball and slider of one built game. A game passes through preparing, the start, play and an
 * ending, and the tests step in between these stages by running frames or seconds. Counters and
 * recorders subscribe before the step whose events they check, since they hold only what is raised
 * after that.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "GameTestRuntime.h"
#include "TempDir.h"
#include "ball/BallTemplates.h"
#include "bonus/BonusField.h"
#include "bonus/BonusLaneInput.h"
#include "bonus/BonusTemplates.h"
#include "camera/Cam.h"
#include "camera/CamState.h"
#include "content/ContentDirectory.h"
#include "data/PlayDataManager.h"
#include "data/PlayDataManagerState.h"
#include "events/AudioEvent.h"
#include "events/BallEvent.h"
#include "events/GameEvents.h"
#include "events/NodeEvent.h"
#include "events/QVEvent.h"
#include "events/QuestEvent.h"
#include "events/ScoreEvent.h"
#include "framework/TimeScaleManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderDevice.h"
#include "types/EClip.h"
#include "types/ECutsceneUIState.h"

namespace Quorvel {
namespace {

using Testing::BonusField;

// Looks the wave up by Index because the order of the list says nothing about position once waves
// have been recycled. Without an index 0 it falls back to the front entry, so the list must not be
// empty.
Wave& FirstWave(BonusField& f) {
    for (auto& ref : f.mover->Waves) {
        if (ref->Index == 0) return *ref;
    }
    return *f.mover->Waves.front();
}

// Gives the exact number of plays of one clip, so a sound played twice fails a check just as a
// missing one does. The cast turns the iterator difference type into the int that the expectations
// compare with.
int Plays(const std::vector<EClip>& clips, EClip clip) {
    return static_cast<int>(std::count(clips.begin(), clips.end(), clip));
}

TEST(BonusGameManager, PreparingShowsTheBoardDragsTheBallInAndShowsTheTutorialOnce) {
    BonusField f;
    EXPECT_FALSE(f.board->Owner().ActiveSelf()) << "the board hides itself when first run";
    // Subscribed before the game is prepared, because the music starts during the RunBonusGame
    // call itself.
    auto music = f.Record(Events().Audio.PlayBGM);

    Events().QV.RunBonusGame.Invoke(false);
    const BonusBallHeightPositioner& holder = *f.board->HeightPositioner;
    EXPECT_TRUE(f.board->Owner().ActiveSelf());
    EXPECT_EQ(f.PlatformY(), 0.0f);
    EXPECT_EQ(holder.GetTransform().LocalPosition().y, holder.StartPosition.y);
    // A fresh track has handed out the indexes from 0 to PrepareCount - 1, so the next one to give
    // equals PrepareCount.
    EXPECT_EQ(f.board->WaveRepositioner->NextIndex(), f.mover->PrepareCount);
    EXPECT_EQ(Cam::State().CurrentSnapshot, ECameraSnapshot::Bonus);
    EXPECT_EQ(*music, std::vector<EClip>{EClip::BGM_Bonus_Music});
    EXPECT_TRUE(f.manager->Tutorial->ActiveSelf()) << "the first bonus game shows the hints";
    EXPECT_TRUE(PlayDataManager::WatchedBonusTutorial());
    EXPECT_TRUE(f.manager->StartButton->Owner().ActiveSelf());
    // The collider stays off until the start, so the ball touches nothing while it is dragged in.
    EXPECT_FALSE(f.ball->IsColliderEnabled());

    f.Seconds(1.0);
    EXPECT_NEAR(holder.GetTransform().LocalPosition().y, holder.PlayPosition.y, 1e-4f) << "the ball is dragged in";
    EXPECT_EQ(f.PlatformY(), 0.0f) << "the track waits for the start tap";
    const BonusStageActionText& sign = *f.manager->ActionText;
    EXPECT_TRUE(sign.Owner().ActiveInHierarchy());
    EXPECT_EQ(sign.GetTransform().LocalPosition().y, sign.StartLocalPosition.y);

    f.manager->StartButton->OnClick.Invoke();
    EXPECT_TRUE(f.manager->IsPlaying());
    EXPECT_FALSE(f.manager->StartButton->Owner().ActiveSelf());
    EXPECT_FALSE(f.manager->Tutorial->ActiveSelf());
    EXPECT_TRUE(f.ball->IsColliderEnabled());
    EXPECT_TRUE(f.board->WaveCollider->Enabled());
    EXPECT_TRUE(f.manager->ActionText->TapToStart);
    // The extra 0.1 seconds, six frames at 60 a second, keeps the check off the exact frame in
    // which the sign finishes.
    f.Seconds(sign.HideDuration + 0.1);
    EXPECT_FALSE(sign.Owner().ActiveSelf()) << "the sign flies off and switches itself off";
    EXPECT_EQ(sign.GetTransform().LocalPosition().y, sign.HidePosition.y);

    // The second game is prepared without an ending in between, so what is checked below comes
    // from preparing alone and not from a clean-up at the end of the first game.
    f.manager->BlockInteractions();
    f.Prepare();
    EXPECT_FALSE(f.manager->Tutorial->ActiveSelf()) << "the hints show only the first time ever";
    EXPECT_EQ(f.PlatformY(), 0.0f) << "a new game starts from a fresh track";
}

// Puts the ball right inside one chosen slot and counts what is raised. The third case does the
// same before the start: nothing may be paid and the slot must stay collectable.
TEST(BonusPickup, ACoinOrGemPaysOnceAndOnlyWhilePlaying) {
    struct Case {
        EPayment type;
        bool playing;
        int gold, gems;
    };
    const Case cases[] = {
        {EPayment::Gold, true, 1, 0},
        {EPayment::Gem, true, 0, 1},
        {EPayment::Gold, false, 0, 0},
    };
    for (const Case& c : cases) {
        BonusField f;
        auto gold = f.Count(Events().Score.PickGoldInBonusGame);
        auto gems = f.Count(Events().Score.PickGemInBonusGame);
        auto quest = f.Count(Events().Quest.OnPickupBonusGold);
        auto sounds = f.Record(Events().Audio.Play);
        f.Prepare();
        if (c.playing) f.manager->StartBonusGame();
        // With the platform stopped the ball stays inside the slot, so the later wait can show
        // that one overlap pays only once. The collider is switched on by hand because preparing
        // leaves it off, and the case without a start needs it too.
        f.board->StopPlatform();
        f.ball->SetCollierEnabled(true);

        BonusObject& slot = *FirstWave(f).CoinLaneCenter[0];
        // Sets the kind of payment directly, so the case does not depend on the random layout of
        // the wave.
        slot.Show(c.type);
        f.ball->GetTransform().SetPosition(slot.GetTransform().Position());
        // Ends as soon as something is paid and returns false when the limit runs out first. The
        // case before the start therefore has to use up the whole limit.
        const bool paid = f.rt.RunUntil([&] { return *gold + *gems > 0; }, 10);
        EXPECT_EQ(paid, c.playing);
        if (c.playing) {
            // Looked at right after the payment, before the half second below gives the particles
            // time to finish.
            EXPECT_TRUE((c.type == EPayment::Gem ? slot.GemParticle : slot.GoldParticle)->IsPlaying());
        }
        f.Seconds(0.5);  // the ball stays inside: nothing more is paid

        const char* what = c.type == EPayment::Gem ? "gem" : "gold";
        EXPECT_EQ(*gold, c.gold) << what << (c.playing ? " while playing" : " before the start");
        EXPECT_EQ(*gems, c.gems) << what;
        EXPECT_EQ(*quest, c.gold) << what;
        EXPECT_EQ(Plays(*sounds, EClip::SFX_Bonus_GoldEarn), c.gold) << what;
        EXPECT_EQ(Plays(*sounds, EClip::SFX_Bonus_GemEarn), c.gems) << what;
        EXPECT_EQ(f.manager->Earnings(), c.gold) << "only coins count towards the clear";
        EXPECT_EQ(slot.IsCollectable(), !c.playing);
    }
}

// Calls the input handlers directly, so the start button cannot take the touches. The game is
// prepared but not started, which leaves the platform at rest while the lanes change.
TEST(BonusLaneInput, TapsSwipesAndArrowKeysMoveTheBallBetweenLanes) {
    BonusField f;
    f.rt.SetScreenSize(1440, 2960);
    f.Prepare();
    BonusLaneInput& input = *f.rt.GetScene().FindObjectOfType<BonusLaneInput>();
    const auto tap = [&](float x) {
        Engine::PointerEventData e;
        e.position = {x, 1500.0f};
        e.canvasPosition = {x, 1460.0f};
        input.OnPointerDown(e);
        input.OnPointerUp(e);
    };
    // Moves in ten equal drags, as a finger would: -120 from 720 goes in steps of 12 and ends at
    // 600.
    const auto swipe = [&](float dx, float from = 720.0f) {
        Engine::PointerEventData e;
        e.position = e.canvasPosition = {from, 1400.0f};
        input.OnPointerDown(e);
        for (int i = 1; i <= 10; ++i) {
            e.position.x = e.canvasPosition.x = from + dx * static_cast<float>(i) / 10.0f;
            input.OnDrag(e);
        }
        input.OnPointerUp(e);
    };
    // The key is held for exactly one frame, so the input sees one press. The release takes effect
    // in the frames that run after the gesture.
    const auto key = [&](Engine::Key k) {
        f.input.InjectKey(k, true);
        f.rt.RunFrame();
        f.input.InjectKey(k, false);
    };
    struct Case {
        const char* gesture;
        std::function<void()> act;
        int lane;
    };
    // The screen is 1440 wide, so its halves meet at 720. Swipes over two or three steps still end
    // one lane from the centre, because the ball stops at the outermost lane. The last case drags
    // left from 1100 to 1060, too short for a swipe, and counts as a tap at 1060 in the right
    // half, hence lane 1 although the finger moved left.
    const Case cases[] = {
        {"left arrow", [&] { key(Engine::Key::Left); }, -1},
        {"right arrow", [&] { key(Engine::Key::Right); }, 1},
        {"D key", [&] { key(Engine::Key::D); }, 1},
        {"tap on the left half", [&] { tap(300.0f); }, -1},
        {"tap on the right half", [&] { tap(1200.0f); }, 1},
        {"short swipe left", [&] { swipe(-120.0f); }, -1},
        {"swipe right over two steps", [&] { swipe(200.0f); }, 1},
        {"long swipe left over three steps", [&] { swipe(-300.0f); }, -1},
        {"drag too short for a swipe is a tap where it ends", [&] { swipe(-40.0f, 1100.0f); }, 1},
    };
    for (const Case& c : cases) {
        // Each gesture starts from the centre lane. Otherwise a second move to the same side would
        // change nothing and still seem to pass.
        f.slider->ResetToCenter();
        c.act();
        // Gives the slide time to finish, since the check below compares the resting position:
        // lane -1 lies at -LaneWidth.
        f.Seconds(0.5);
        EXPECT_EQ(f.slider->Lane(), c.lane) << c.gesture;
        EXPECT_NEAR(f.ball->GetTransform().LocalPosition().x, c.lane * BallSlider::LaneWidth, 1e-3f) << c.gesture;
    }
}

TEST(BonusLaneInput, TheFirstTapStartsTheGameAndLaterTouchesChangeLanes) {
    BonusField f(true);
    f.Prepare();
    f.Pointer(Engine::PointerPhase::Down, {150.0f, 900.0f});
    f.Pointer(Engine::PointerPhase::Up, {150.0f, 900.0f});
    EXPECT_TRUE(f.manager->IsPlaying()) << "the start button covers the view";
    EXPECT_EQ(f.slider->Lane(), 0) << "the starting tap moves nothing";
    // With the collider off no wall can end the game while the lanes are tried.
    f.ball->SetCollierEnabled(false);

    f.Pointer(Engine::PointerPhase::Down, {150.0f, 900.0f});
    f.Pointer(Engine::PointerPhase::Up, {150.0f, 900.0f});
    f.Seconds(0.3);
    EXPECT_EQ(f.slider->Lane(), -1) << "a tap on the left half";
    f.Pointer(Engine::PointerPhase::Down, {200.0f, 900.0f});
    // Nine moves from 240 to 560, 360 from where the finger went down. One gesture takes the ball
    // from lane -1 past the centre to lane 1. Steps of 40 are exact in a float, so the last move
    // at 560 is included.
    for (float x = 240.0f; x <= 560.0f; x += 40.0f) f.Pointer(Engine::PointerPhase::Move, {x, 900.0f});
    f.Pointer(Engine::PointerPhase::Up, {560.0f, 900.0f});
    f.Seconds(0.5);
    EXPECT_EQ(f.slider->Lane(), 1) << "a long swipe right crosses two lanes";
}

// Runs the same crash once for each way of handing the run back, with a new field each time so
// that counters start from zero.
TEST(BonusGameManager, AWallHitEndsTheGameAndHandsTheRunBack) {
    for (bool viaCutscene : {false, true}) {
        BonusField f;
        auto sounds = f.Record(Events().Audio.Play);
        auto cutScenes = f.Record(Events().Node.OnStartCutScene);
        auto layers = f.Record(Events().Ball.SetLayer);
        auto prepares = f.Count(Events().Node.OnPrepareStage);
        auto drops = f.Count(Events().Node.OnReadyToDropBall);
        f.Play(viaCutscene);
        // A layout leaves at least one lane of a row open. Filling the whole bottom row makes the
        // crash certain whatever the random layout was.
        for (auto& wall : FirstWave(f).WallBottom) wall->SetActive(true);  // no way round

        ASSERT_TRUE(f.rt.RunUntil([&] { return !f.manager->IsPlaying(); }, 300));
        // Taken at the moment of the hit, so later movement of the ball does not shift the height
        // from which the burst is measured.
        const float ballY = f.ball->GetTransform().Position().y;
        EXPECT_EQ(Plays(*sounds, EClip::SFX_Bonus_WallCollision), 1);
        EXPECT_FALSE(f.ball->IsColliderEnabled());
        EXPECT_FALSE(f.board->WaveCollider->Enabled());
        EXPECT_LT(TimeScaleManager::Product(), 0.1f) << "the hit slows time";
        f.slider->MoveLeft();
        EXPECT_EQ(f.slider->Lane(), 0) << "no lane changes after the end";

        ASSERT_TRUE(f.RunUntilHandedBack(8.0));
        EXPECT_FLOAT_EQ(TimeScaleManager::Product(), 1.0f);
        EXPECT_EQ(f.board->Speed(), 0.0f) << "the board braked to a stop";
        for (auto& ref : f.mover->Waves) {
            for (Wave::WallRow* row : ref->Rows()) {
                for (auto& wall : *row) {
                    // Only walls more than BurstAboveBall higher than the ball have to be gone;
                    // lower ones are left unchecked because either state is allowed.
                    if (wall->GetTransform().Position().y - ballY > BonusGameManager::BurstAboveBall) {
                        EXPECT_FALSE(wall->ActiveSelf()) << "walls ahead of the ball burst";
                    }
                }
            }
            for (Wave::CoinLane* lane : ref->CoinLanes()) {
                for (auto& slot : *lane) {
                    if (slot->GetTransform().Position().y - ballY > BonusGameManager::BurstAboveBall) {
                        EXPECT_FALSE(slot->IsCollectable()) << "coins ahead of the ball burst";
                    }
                }
            }
        }
        // The two endings exclude each other: a game entered through a cutscene raises only the
        // text cutscene, while the other kind prepares the stage, drops the ball once and returns
        // the camera to the Game snapshot.
        if (viaCutscene) {
            EXPECT_EQ(*cutScenes, std::vector<ECutsceneUIState>{ECutsceneUIState::TextOnly});
            EXPECT_EQ(*prepares, 0);
            EXPECT_EQ(*drops, 0);
        } else {
            EXPECT_TRUE(cutScenes->empty());
            EXPECT_EQ(*prepares, 1);
            EXPECT_EQ(*drops, 1);
            EXPECT_EQ(*layers, std::vector<ELayer>{ELayer::Ball});
            EXPECT_EQ(Cam::State().CurrentSnapshot, ECameraSnapshot::Game);
        }
    }
}

TEST(BonusGameManager, TheHundredthCoinEndsTheGameOnceWhateverElseEndsItInTheSameFrame) {
    BonusField f;
    auto drops = f.Count(Events().Node.OnReadyToDropBall);
    f.Play();
    // Keeps walls from ending the game and also keeps coins on the track from adding to the 99
    // counted by hand.
    f.ball->SetCollierEnabled(false);
    for (int i = 0; i < 99; ++i) f.manager->AddGoldGetCount();
    f.rt.RunFrame();
    EXPECT_TRUE(f.manager->IsPlaying()) << "99 coins are not a clear";

    f.manager->AddGoldGetCount();
    // Checked without running a frame, so the game must end inside the AddGoldGetCount call
    // itself.
    EXPECT_FALSE(f.manager->IsPlaying()) << "the 100th coin ends the game without a wall";
    // Both other ways to end a game are called before the next frame. They must find the game
    // already over and not start a second ending.
    f.manager->ExplodeBall();
    f.manager->OnBonusGameClear();
    ASSERT_TRUE(f.RunUntilHandedBack(8.0));
    // An extra second in which a second end sequence, had one been started, could still raise its
    // event.
    f.Seconds(1.0);
    EXPECT_EQ(*drops, 1) << "the end sequence ran once";
}

// Abandons two games at different points of the ending: first while time is slowed, then while the
// board brakes. The counters cover both games, so neither may hand the run back.
TEST(BonusGameManager, AbandonFreezesTheBoardAndStopsTheEnding) {
    BonusField f;
    auto drops = f.Count(Events().Node.OnReadyToDropBall);
    auto cutScenes = f.Count(Events().Node.OnStartCutScene);
    f.Play();
    f.ball->SetCollierEnabled(false);
    f.Seconds(1.0);
    f.manager->ExplodeBall();
    f.Seconds(0.1);
    ASSERT_LT(TimeScaleManager::Product(), 0.1f);
    Events().Node.OnAbandon.Invoke();
    EXPECT_FLOAT_EQ(TimeScaleManager::Product(), 1.0f) << "an ending cut short gives time back";
    f.Play();
    f.ball->SetCollierEnabled(false);
    f.Seconds(1.0);
    f.manager->ExplodeBall();
    // Long enough after the hit for the slow motion to be over and the braking to have begun,
    // which the assertion confirms before the abandon.
    f.Seconds(0.5);
    ASSERT_TRUE(f.board->IsBraking());

    Events().Node.OnAbandon.Invoke();
    EXPECT_FALSE(f.board->IsMoving());
    EXPECT_FALSE(f.board->IsBraking()) << "abandoning stops without braking";
    EXPECT_EQ(f.board->Speed(), 0.0f);
    EXPECT_FALSE(f.board->WaveCollider->Enabled());
    EXPECT_FALSE(f.board->DecoCollider->Enabled());
    const float y = f.PlatformY();
    // Longer than the rest of the ending would need to show itself, so a sequence that was still
    // alive would move the platform or raise an event.
    f.Seconds(5.0);
    EXPECT_EQ(f.PlatformY(), y);
    EXPECT_EQ(*drops, 0);
    EXPECT_EQ(*cutScenes, 0);
    EXPECT_FALSE(f.manager->IsEnding());
}

// A game waiting for the start tap and one in full flight, written to the
// temporary directory (quorvel_bonus_ready.png, quorvel_bonus_game.png).
TEST(BonusGameTemplates, BonusGameRendersHeadless) {
    auto device = Engine::SdlRenderDevice::Create({true, 720, 1480, "bonus", false,
                                                   ContentDirectory::PathOf("fonts/DejaVuSans.ttf"),
                                                   ContentDirectory::PathOf("fonts/NanumGothic.ttf"), 64});
    // Leaves the test here, before a runtime is built, on machines that cannot create the device.
    if (!device) GTEST_SKIP() << "no offscreen SDL device";
    GameTestRuntime rt;
    rt.AddSystem<Engine::PhysicsSystem>(Engine::PhysicsSettings::LoadFile(ContentDirectory::PathOf("physics.json")));
    auto& render = rt.AddSystem<Engine::RenderSystem>(std::move(device));
    RegisterBallTemplates(rt.Templates());
    RegisterBonusTemplates(rt.Templates());
    BonusGameManager& manager = *BuildBonusGame(rt.GetScene(), nullptr).GetComponent<BonusGameManager>();
    // The board hides itself when first run, so this frame has to pass before the event that shows
    // it.
    rt.RunFrame();
    PlayDataManager::State().ExtraBonusPlayData.GetTutoBonus = true;  // keep the save untouched
    Events().QV.RunBonusGame.Invoke(false);
    // Shown by hand, because with the flag above set the game takes the hints as already seen.
    manager.Tutorial->SetActive(true);
    rt.RunFrames(60);
    Engine::Testing::TempDir dir;
    EXPECT_TRUE(render.Device().SavePng((dir / "bonus_ready.png").string()));
    manager.StartBonusGame();
    // The ball passes through walls and coins from here on, so the game is still running when the
    // second picture is taken.
    manager.Ball->SetCollierEnabled(false);
    manager.Board->BallSlider_->MoveLeft();
    // One gem per wave, so the picture shows both kinds of pickup.
    for (auto& wave : manager.Board->WaveMover_->Waves) {
        for (Wave::CoinLane* lane : wave->CoinLanes()) {
            for (auto& slot : *lane) {
                if (slot->IsCollectable()) {
                    slot->Show(EPayment::Gem);
                    // Leaves only the loop over the slots. It still comes to one gem a wave, since
                    // a layout puts its coins in a single lane.
                    break;
                }
            }
        }
    }
    rt.RunFrames(150);
    EXPECT_GT(render.Device().Stats().triangles, 300);
    EXPECT_TRUE(render.Device().SavePng((dir / "bonus_game.png").string()));
    PlayDataManager::State().ExtraBonusPlayData.GetTutoBonus = false;
}

}  // namespace
}  // namespace Quorvel
