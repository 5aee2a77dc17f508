// The cut scene between two stages of a booted game, on the virtual clock.

#include <gtest/gtest.h>

#include <string>

#include "app/Bot.h"
#include "app/GameHarness.h"
#include "ball/MainBall.h"
#include "camera/Cam.h"
#include "enemies/DissolveController.h"
#include "enemies/EnemyCore.h"
#include "enemies/EnemyCoreState.h"
#include "events/UIFlowMessage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFlow.h"
#include "play/LocationController.h"
#include "play/PlayManager.h"
#include "play/StageManager.h"
#include "ui/CutSceneViewBuilder.h"

using namespace Quorvel;

// Drives a whole booted game from the lobby through the first stage of chapter 1 and checks the
// cut scene that leads to stage 2. The bot opens the play view, a UI message starts the run, and
// hitting the cores by hand ends the stage. From there DissolveController supplies the two view
// objects and the camera, while LocationController supplies texts, marker and slide. The checks
// follow one timeline (view shown, slide ended, next stage running), so each wait must succeed
// before the values after it mean anything.
TEST(UICutSceneRun, ClearingAStageOfChapterOneShowsTheProgressFromStageOneToTwo) {
    App::GameHarness game;
    App::Bot bot(game);
    ASSERT_TRUE(bot.EnsurePlayView());
    StageManager::UpdateStartChapter(EChapter::Chapter1);
    game.Send(std::string(UIFlowMessage::StartGameFromLobby));
    ASSERT_TRUE(game.RunUntil([] { return PlayManager::Instance() && PlayManager::Instance()->DuringStage; }, 600));
    ASSERT_EQ(StageManager::StageNumber(), 1);

    Engine::Scene& scene = game.Runtime().GetScene();
    auto* dissolve = scene.FindObjectOfType<DissolveController>(true);
    auto* location = scene.FindObjectOfType<LocationController>(true);
    ASSERT_NE(dissolve, nullptr);
    ASSERT_NE(location, nullptr);
    // The two references are compared with the names the view builder uses, which ties the stage
    // warp to the objects built for the cut scene and not to some other column or header.
    Engine::GameObject* column = dissolve->CutSceneUIViewColumn.Get();
    Engine::GameObject* text = dissolve->CutSceneUIViewText.Get();
    ASSERT_NE(column, nullptr) << "the stage warp knows the progress column";
    ASSERT_NE(text, nullptr) << "the stage warp knows the header view";
    EXPECT_EQ(column->Name(), CutSceneViewNames::Column);
    EXPECT_EQ(text->Name(), CutSceneViewNames::Text);

    MainBall* ball = MainBall::Live();
    ASSERT_NE(ball, nullptr);
    // The front core is fetched again on each pass because hits empty the list while the loop
    // runs; an iterator held across a hit could dangle. The loop ends only when the last core has
    // left the list.
    while (!EnemyCore::State().ListAliveEnemies.empty())
        EnemyCore::State().ListAliveEnemies.front()->OnHitCore(&ball->GetTransform());

    Engine::UIFlow& flow = Engine::UIFlow::Current();
    ASSERT_TRUE(game.RunUntil([&] { return flow.IsViewShown(CutSceneViewNames::View); }, 10 * 60));
    EXPECT_TRUE(column->ActiveInHierarchy()) << "a stage change within the chapter shows both views";
    EXPECT_TRUE(text->ActiveInHierarchy());
    EXPECT_EQ(location->PrevStage->GetText(), "STAGE 1");
    EXPECT_EQ(location->NextStage->GetText(), "STAGE 2");
    EXPECT_EQ(location->MarkerText->GetText(), "1");
    EXPECT_TRUE(location->IsSliding());
    // The cut scene is filmed on its own stage: the playfield's camera is off, the cut scene's is on.
    Engine::Camera* main = Cam::Main();
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(main->Enabled());
    Engine::Camera* cutSceneCamera = dissolve->Owner().GetComponentInChildren<Engine::Camera>(true);
    ASSERT_NE(cutSceneCamera, nullptr);
    EXPECT_TRUE(cutSceneCamera->Enabled());

    // The marker has arrived once the slide ends. Stages of the first block lie 60 units apart, so
    // stage 2 stands at y = 2 x 60 = 120, and the number on the marker has changed from 1 to 2.
    ASSERT_TRUE(game.RunUntil([&] { return !location->IsSliding(); }, 3 * 60));
    EXPECT_EQ(location->MarkerText->GetText(), "2");
    EXPECT_EQ(location->LocMarker->AnchoredPosition, (Engine::Vec2{30, 120}));
    EXPECT_EQ(location->TextShift->AnchoredPosition, location->ShiftDestination);

    // Both conditions are awaited together, so the wait cannot end on the new stage number alone
    // before play has resumed. Only then must the view and both of its parts be off again.
    ASSERT_TRUE(game.RunUntil([] { return StageManager::StageNumber() == 2 && PlayManager::Instance()->DuringStage; },
                              10 * 60));
    EXPECT_FALSE(flow.IsViewShown(CutSceneViewNames::View));
    EXPECT_FALSE(column->ActiveSelf());
    EXPECT_FALSE(text->ActiveSelf());
}
