// The stage-progress display on the real cut-scene view, on the virtual clock.

#include <gtest/gtest.h>

#include "GameTestRuntime.h"
#include "content/ChapterSkinData.h"
#include "content/Library.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Localization.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIColorFactor.h"
#include "platform/ui/UIFlow.h"
#include "platform/ui/UIGradient.h"
#include "platform/ui/UISystem.h"
#include "play/LocationController.h"
#include "play/PlayManager.h"
#include "play/RunSeams.h"
#include "state/GameState.h"
#include "ui/CutSceneViewBuilder.h"

namespace Quorvel {
namespace {

// Builds the real cut-scene view in a small test runtime and checks how its LocationController
// lays out and animates a move from one stage to the next. A test describes both ends with this
// helper, hands them to SetupMove, which derives the texts, and then either reads the layout at
// once or starts the slide and steps frames. The last test goes in through the stage-location seam
// and the UI flow instead of calling the controller. Number, block and boss flag are chosen
// separately, so a test can pair values that suit its case.
constexpr StageForm Stage(int number, int block = 0, bool boss = false) {
    return {EChapter::Chapter1, block, number, boss};
}

// Each test gets a new fixture and so its own runtime, view and controller. The pointers refer to
// objects in the runtime's scene and are valid only while rt lives.
class UILocationController : public ::testing::Test {
protected:
    void SetUp() override {
        rt.AddSystem<Engine::UISystem>();
        // The skins must be in place before a move is set up, because the path bar takes its
        // colours from the chapter's skin.
        ChapterSkinLibrary::Install();
        Engine::Canvas& canvas = Engine::Canvas::Create(rt.GetScene(), "MainCanvas");
        root = &BuildCutSceneView(rt.GetScene(), &canvas.Rect());
        root->SetActive(true);
        location = root->GetComponent<LocationController>();
        ASSERT_NE(location, nullptr);
        rt.RunFrame();
    }
    // Building the view leaves the controller installed as the game's stage location. It is
    // removed here, while rt is still alive, so the seam does not go on pointing at a controller
    // that goes away with the runtime.
    void TearDown() override { UninstallSeam<IStageLocation>(); }

    // Only the target can be shown as a boss. Moving from stage 3 to boss stage 4 gives the marker
    // texts "3" and "!" and the headers "STAGE 3" and "BOSS STAGE"; a boss flag on the start stage
    // changes no text.
    void SetupMove(StageForm from, StageForm to) {
        location->Setup(from, to, std::to_string(from.StageNumber),
                        to.IsBossStage ? "!" : std::to_string(to.StageNumber),
                        "STAGE " + std::to_string(from.StageNumber),
                        to.IsBossStage ? "BOSS STAGE" : "STAGE " + std::to_string(to.StageNumber));
    }
    Engine::RectTransform& Marker() const { return *location->LocMarker.Get(); }
    std::string MarkerText() const { return location->MarkerText->GetText(); }
    float MarkerTurn() const { return Marker().GetTransform().LocalEulerAngles().z; }

    GameTestRuntime rt;
    Engine::GameObject* root = nullptr;
    LocationController* location = nullptr;
};

TEST_F(UILocationController, BossMarkersBelowTheNextBlockArePassed) {
    // Marker k is passed exactly when k is below the target's block: for block 2, markers 0 and 1
    // are passed and 2 is not. The start stage stays in block 0 throughout, which shows that the
    // target decides.
    struct Case {
        int toBlock;
        bool passed[3];
    };
    for (const Case& c : {Case{0, {false, false, false}}, Case{1, {true, false, false}}, Case{2, {true, true, false}},
                          Case{3, {true, true, true}}}) {
        SetupMove(Stage(4, 0), Stage(5, c.toBlock));
        for (int k = 0; k < 3; ++k) {
            const Engine::RectTransform& marker = *location->BossRect[k].Get();
            // A passed marker hangs from the top left corner of its slot, one still ahead stands
            // in the bottom left. Pivot and both anchors move to the same corner, so an anchored
            // position of zero places the marker exactly there.
            const Engine::Vec2 corner = c.passed[k] ? Engine::Vec2{0, 1} : Engine::Vec2{0, 0};
            EXPECT_EQ(location->IsBossPassed(k), c.passed[k]) << "to block " << c.toBlock << ", marker " << k;
            EXPECT_EQ(marker.Pivot, corner) << "to block " << c.toBlock << ", marker " << k;
            EXPECT_EQ(marker.AnchorMin, corner);
            EXPECT_EQ(marker.AnchorMax, corner);
            EXPECT_EQ(marker.AnchoredPosition, Engine::Vec2{});
            EXPECT_FLOAT_EQ(location->BossEffect[k]->Factor, c.passed[k] ? 1.0f : 0.0f);
        }
    }
    // A passed marker sits higher in its slot than one still ahead.
    SetupMove(Stage(8, 1), Stage(9, 2));
    // One frame lets the layout take up the new anchors before the canvas rectangles are read.
    rt.RunFrame();
    EXPECT_GT(location->BossRect[1]->CanvasRect().y, location->BossRect[2]->CanvasRect().y);
}

TEST_F(UILocationController, SetupPutsTheMarkerOnTheClearedStageAndResetsTheLastSlide) {
    SetupMove(Stage(3), Stage(4, 0, true));
    location->Slide();
    rt.RunFrames(200);
    // The first slide must really have reached its end; otherwise the second setup would have
    // nothing to reset and the checks below would prove little.
    ASSERT_EQ(MarkerText(), "!");

    SetupMove(Stage(3), Stage(4, 0, true));
    // Positions in the first block are 60 units per stage: 3 x 60 = 180 for the start, 4 x 60 =
    // 240 for the goal.
    EXPECT_EQ(location->StartPosition(), (Engine::Vec2{30, 180}));
    EXPECT_EQ(location->EndPosition(), (Engine::Vec2{30, 240}));
    EXPECT_EQ(Marker().AnchoredPosition, location->StartPosition());
    EXPECT_FLOAT_EQ(MarkerTurn(), 0.0f);
    EXPECT_EQ(MarkerText(), "3");
    EXPECT_EQ(location->TextShift->AnchoredPosition, Engine::Vec2{});
    EXPECT_EQ(location->PrevStage->GetText(), "STAGE 3");
    EXPECT_EQ(location->NextStage->GetText(), "BOSS STAGE");
    EXPECT_EQ(location->ToText(), "!");
    EXPECT_EQ(location->ToHeaderText(), "BOSS STAGE");

    // The path bar runs from the chapter's enemy body colour to 90 % of it.
    const Engine::Color body = Library::ChapterSkin().Get(EChapter::Chapter1)->EnemyBodyColor;
    const Engine::UIGradient& bar = *location->PathColumn.Get();
    EXPECT_EQ(bar.Color1, body);
    EXPECT_FLOAT_EQ(bar.Color2.r, body.r * 0.9f);
    EXPECT_FLOAT_EQ(bar.Color2.b, body.b * 0.9f);
}

TEST_F(UILocationController, SlideMovesOnGameTimeAndSwitchesTheNumberHalfWay) {
    // A linear curve makes the turn grow steadily from 0 to the full Degree, so it is already
    // non-zero at the half-way check.
    location->RotationCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    SetupMove(Stage(1), Stage(2));
    Engine::Time::SetTimeScale(0.5f);
    location->Slide();
    // At half speed the switch comes after Duration of game time: 2 x 1.5 / 2 s = 90 frames.
    rt.RunFrames(88);
    EXPECT_EQ(MarkerText(), "1");
    EXPECT_TRUE(location->IsSliding());
    const Engine::Vec2 halfWay = Marker().AnchoredPosition;
    EXPECT_GT(halfWay.y, location->StartPosition().y);
    EXPECT_LT(MarkerTurn(), 0.0f);
    rt.RunFrames(4);
    EXPECT_EQ(MarkerText(), "2");

    rt.RunFrames(92);
    EXPECT_FALSE(location->IsSliding());
    EXPECT_EQ(Marker().AnchoredPosition, location->EndPosition());
    // The turn is read as a negative angle, so the comparison relies on Euler angles that are not
    // wrapped into 0 to 360.
    EXPECT_NEAR(MarkerTurn(), -location->Degree, 1e-3f);
    EXPECT_EQ(location->TextShift->AnchoredPosition, location->ShiftDestination);
    // The next header now sits where the first one started.
    EXPECT_NEAR(location->NextStage->Rect().CanvasRect().y, location->TextShift->ParentRect()->CanvasRect().y, 0.5f);
}

TEST_F(UILocationController, HeadersShowInThePlayersLanguage) {
    struct Case {
        const char* raw;
        const char* korean;
    };
    ASSERT_TRUE(Engine::Localization::Current().SetLanguage("ko"));
    // The known words are translated and the number is carried over. "FINALE" matches no known
    // header and comes back unchanged.
    for (const Case& c : {Case{"STAGE 12", "스테이지 12"}, Case{"BOSS STAGE", "보스 스테이지"},
                          Case{"CHAPTER 2", "챕터 2"}, Case{"FINALE", "FINALE"}}) {
        EXPECT_EQ(LocationController::DisplayedHeader(c.raw), c.korean);
    }
    // The language is already Korean at this point, so Setup writes translated labels, while
    // FromHeaderText still returns the raw string.
    SetupMove(Stage(1), Stage(2));
    EXPECT_EQ(location->PrevStage->GetText(), "스테이지 1");
    EXPECT_EQ(location->FromHeaderText(), "STAGE 1") << "the run flow's text is kept as given";
    // Goes back to English, the language in which the other tests here expect the headers.
    Engine::Localization::Current().SetLanguage("en");
}

TEST_F(UILocationController, TheRunFlowAndTheFlowGraphReachTheController) {
    ASSERT_TRUE(GameState::Current().Seams.IsInstalled<IStageLocation>());
    // The call names no controller; it arrives through the seam. Stage 2 as the start gives y = 2
    // x 60 = 120.
    StageLocation().SetupLocation({Stage(2), Stage(3), "2", "3", "STAGE 2", "STAGE 3", ECutsceneUIState::ShowAll});
    EXPECT_EQ(location->StartPosition(), (Engine::Vec2{30, 120}));
    EXPECT_EQ(location->NextStage->GetText(), "STAGE 3");

    // The view is switched off first so that the message really has something to show. The flow
    // content must be loaded before the message is sent, as it holds the graph that answers it.
    root->SetActive(false);
    Engine::UIFlow& flow = Engine::UIFlow::Current();
    ASSERT_TRUE(flow.LoadContent());
    flow.SendMessage("CUT_SCENE");
    EXPECT_TRUE(location->IsSliding()) << "showing the cut scene starts the slide";
    // At normal speed 100 frames outlast the slide of about 90.
    rt.RunFrames(100);
    EXPECT_EQ(Marker().AnchoredPosition, location->EndPosition());
}

}  // namespace
}  // namespace Quorvel
