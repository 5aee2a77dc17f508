// The ball search on the booted game: a ball wedged in a pocket with no hyper
// charge left is nudged out, and where nudges cannot free it, it is given a
// charge to shoot itself out, while the stage clock keeps running.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Bot.h"
#include "app/GameHarness.h"
#include "app/GuideReader.h"
#include "ball/BallMover.h"
#include "ball/MainBall.h"
#include "controls/InputStateManager.h"
#include "controls/TouchInputManager.h"
#include "events/UIFlowMessage.h"
#include "hyper/HyperCounterController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "play/BallSearch.h"
#include "play/PlayManager.h"
#include "play/PlayManagerState.h"
#include "play/StageManager.h"
#include "play/TimerController.h"
#include "stage/TestManager.h"
#include "types/EControlMode.h"
#include "types/ELayer.h"

using namespace Quorvel;

namespace {

struct Slab {
    Engine::Vec2 Center;
    Engine::Vec2 Size;
};

/// The game started on one layout, the ball launched and in free play.
class RescueGame {
public:
    RescueGame() : bot(game) {
        EXPECT_TRUE(bot.EnsurePlayView());
        // The stage's guide is read through as a player does, so the clock starts.
        game.Runtime().GetScene().CreateObject("GuideReader").AddComponent<App::GuideReader>();
        const auto place = TestManager::FindStage(*StageManager::ChapterLibrary(), "ST_1_0_01");
        EXPECT_TRUE(place.has_value());
        TestManager::Ensure(game.Runtime().GetScene()).UseTestStage(place->Layout);
        const int setups = PlayManager::State().SetupCount;
        game.Send(std::string(UIFlowMessage::StartGameFromLobby));
        game.RunFrames(2);
        if (PlayManager::State().SetupCount == setups) PlayManager::Instance()->Setup();
        Launch();
    }

    /// Drags from the middle of the screen as a player launches: straight up.
    void Launch() {
        game.RunUntil([] { return Mode() == EControlMode::Start; }, 600);
        const Engine::Vec2 start{360.0f, 814.0f};
        const Engine::Vec2 pull{0.0f, TouchInputManager::IsFlipped() ? 240.0f : -240.0f};
        game.PointerDown(start);
        game.RunFrames(1);
        game.PointerMove(start + pull * 0.5f);
        game.RunFrames(1);
        game.PointerMove(start + pull);
        game.RunFrames(1);
        game.PointerUp(start + pull);
        // Out of the catch zone, which refills the charges and slows time.
        Live = game.RunUntil(
            [] {
                return Mode() == EControlMode::Hyper && PlayManager::State().TimeCalculating &&
                       !InputStateManager::IsInCatchZone();
            },
            600);
    }

    static EControlMode Mode() {
        const TouchInputManager* modes = TouchInputManager::Instance();
        return modes ? modes->CurrentMode : EControlMode::None;
    }

    /// Solid slabs round `at`, the ball put to rest inside, and every hyper charge spent.
    void Wedge(Engine::Vec2 at, const std::vector<Slab>& slabs) {
        Engine::Scene& scene = game.Runtime().GetScene();
        for (const Slab& s : slabs) {
            Engine::GameObject& o = scene.CreateObject("PocketSlab");
            o.SetLayer(LayerIndex(ELayer::Solid));
            o.GetTransform().SetPosition({at.x + s.Center.x, at.y + s.Center.y, 0.0f});
            o.AddComponent<Engine::BoxCollider>(s.Size);
            pocket.push_back(&o);
        }
        BallMover* mover = MainBall::Live()->Mover.Get();
        mover->MoveTo({at.x, at.y, 0.0f});
        mover->Stop();
        HyperCounterController* counter = HyperCounterController::Instance();
        for (int i = 0; i < 32 && counter->HyperCount() > 0; ++i) counter->UseHyper();
        game.RunFrames(2);
    }

    void OpenPocket() {
        for (Engine::GameObject* o : pocket) o->Destroy();
        pocket.clear();
    }

    Engine::Vec2 Ball() const {
        const Engine::Vec3 p = MainBall::Live()->GetTransform().Position();
        return {p.x, p.y};
    }

    const BallSearch& Search() { return *game.Runtime().GetScene().FindObjectOfType<BallSearch>(); }

    App::GameHarness game;
    App::Bot bot;
    /// The launch put the ball in free play with the stage clock running.
    bool Live = false;
    std::vector<Engine::GameObject*> pocket;
};

constexpr Engine::Vec2 PocketAt{-5.0f, 6.0f};

}  // namespace

TEST(E2EBallSearch, AStuckBallIsNudgedOutOfAnOpenPocket) {
    RescueGame g;
    ASSERT_TRUE(g.Live);
    // A shallow cup against the left wall: the ball rests in it, and a kick up and to the right lifts it out.
    g.Wedge(PocketAt, {{{0.0f, -0.7f}, {1.6f, 0.2f}}, {{0.9f, -0.45f}, {0.2f, 0.7f}}});
    ASSERT_FALSE(PlayManager::HasHyperShot());
    const double rest = PlayManager::Instance()->Timer_->RestTime.TotalSeconds();

    // Still short of the search's patience: nothing happens yet.
    g.game.RunSeconds(g.Search().StuckSeconds - 0.5);
    EXPECT_EQ(g.Search().Nudges(), 0);
    EXPECT_LT((g.Ball() - PocketAt).Length(), 0.6f) << "the cup holds the ball";

    ASSERT_TRUE(g.game.RunUntil([&] { return g.Search().Nudges() > 0; }, 120));
    EXPECT_TRUE(g.game.RunUntil([&] { return (g.Ball() - PocketAt).Length() > g.Search().RegionSize; }, 90))
        << "the nudge throws the ball clear";
    EXPECT_EQ(g.Search().Nudges(), 1);
    EXPECT_EQ(g.Search().Charges(), 0);
    EXPECT_TRUE(PlayManager::Instance()->DuringStage);
    EXPECT_LT(PlayManager::Instance()->Timer_->RestTime.TotalSeconds(), rest - 2.5) << "the clock ran on";
}

TEST(E2EBallSearch, ABallNoNudgeCanFreeGetsAChargeAndShootsItselfOut) {
    RescueGame g;
    ASSERT_TRUE(g.Live);
    // A closed box: no kick gets the ball out.
    g.Wedge(PocketAt, {{{0.0f, -0.7f}, {1.6f, 0.2f}},
                       {{0.0f, 0.7f}, {1.6f, 0.2f}},
                       {{-0.7f, 0.0f}, {0.2f, 1.6f}},
                       {{0.7f, 0.0f}, {0.2f, 1.6f}}});
    const float patience = g.Search().StuckSeconds;
    g.game.RunSeconds(patience * 2.0 + 0.5);
    EXPECT_EQ(g.Search().Nudges(), 2);
    EXPECT_FALSE(PlayManager::HasHyperShot()) << "two nudges come before a charge";
    g.game.RunSeconds(patience);
    EXPECT_EQ(g.Search().Nudges(), 2);
    EXPECT_EQ(g.Search().Charges(), 1);
    ASSERT_TRUE(PlayManager::HasHyperShot());

    // With the charge the player aims the ball out (here once the box is gone, as a pocket has an opening).
    g.OpenPocket();
    g.game.RunFrames(1);
    const Engine::Vec2 start{360.0f, 814.0f};
    const Engine::Vec2 pull{200.0f, TouchInputManager::IsFlipped() ? 200.0f : -200.0f};
    g.game.PointerDown(start);
    g.game.RunFrames(1);
    g.game.PointerMove(start + pull);
    g.game.RunFrames(1);
    g.game.PointerUp(start + pull);
    g.game.RunSeconds(0.5);
    EXPECT_GT((g.Ball() - PocketAt).Length(), g.Search().RegionSize);
    EXPECT_TRUE(PlayManager::Instance()->DuringStage);
    // A fresh pocket starts the count again from a nudge.
    EXPECT_EQ(g.Search().Charges(), 1);
}
