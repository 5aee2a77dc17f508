/*
 * Tests three in-play displays by raising the events they listen to: the heart counter, the Ready
 * and Go signs, and the game over sign. Each test wires the component's references by hand, raises
 * events, and then reads visibility, text or opacity after a counted number of frames. The frame
 * counts assume 60 frames per second and are chosen to land just before or just after a change, so
 * altering a duration means recalculating them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameTestRuntime.h"
#include "events/GameEvents.h"
#include "events/NodeEvent.h"
#include "events/QVEvent.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIGrayscale.h"
#include "play/GameOverController.h"
#include "play/HeartCounterController.h"
#include "play/HeartCounterControllerState.h"
#include "play/ReadyGoController.h"

using namespace Quorvel;

// A counter set to 3 shows 3, 2, 1 and, at the third death, goes blank, takes its grey factor from
// 1 to 0 and sets Work. Used stays false throughout, since charging the heart does not spend it.
TEST(PlayHeartCounterController, CountsCoreDeathsDownToAChargedHeart) {
    struct Case {
        int setup, deaths;
        const char* text;
        float grey;
        bool work;
    };
    const Case cases[] = {
        {3, 0, "3", 1.0f, false}, {3, 1, "2", 1.0f, false}, {3, 2, "1", 1.0f, false},
        {3, 3, "", 0.0f, true},   {3, 5, "", 0.0f, true},  // further deaths are ignored
        {1, 1, "", 0.0f, true},   {0, 1, "", 0.0f, true},  // a counter at zero charges at the next death
    };
    for (const Case& c : cases) {
        // A new runtime for each case keeps the deaths and listeners of one case out of the next.
        GameTestRuntime rt;
        Engine::GameObject& go = rt.GetScene().CreateObject("Heart");
        auto& grey = go.AddComponent<Engine::UIGrayscale>();
        auto& text = Engine::RectTransform::Create(rt.GetScene(), "Counter").Owner().AddComponent<Engine::Text>();
        auto& heart = go.AddComponent<HeartCounterController>();
        heart.Icon = grey;
        heart.Counter = text;
        heart.Setup(c.setup);
        // No frame is run afterwards: text, grey factor and state are expected to change within
        // the event call itself.
        for (int i = 0; i < c.deaths; ++i) Events().QV.DecreaseHeartItemRestCount.Invoke();
        const std::string where =
            "set up with " + std::to_string(c.setup) + ", " + std::to_string(c.deaths) + " deaths";
        EXPECT_EQ(text.GetText(), c.text) << where;
        EXPECT_EQ(grey.Factor, c.grey) << where;
        EXPECT_EQ(HeartCounterController::State().Work, c.work) << where;
        EXPECT_FALSE(HeartCounterController::State().Used) << where;
    }
}

TEST(PlayReadyGoController, GoBringsTheBallInBeforeItsOwnDelay) {
    GameTestRuntime rt;
    Engine::Scene& scene = rt.GetScene();
    Engine::GameObject& host = scene.CreateObject("Signs");
    auto& ready = Engine::RectTransform::Create(scene, "Ready", nullptr).Owner().AddComponent<Engine::CanvasGroup>();
    auto& go = Engine::RectTransform::Create(scene, "Go", nullptr).Owner().AddComponent<Engine::CanvasGroup>();
    auto& signs = host.AddComponent<ReadyGoController>();
    // Authored out of order: Index decides.
    signs.Signal = {{"Go", 1, go, 0.5f, 0.2f, 0.3f, 0.2f}, {"Ready", 0, ready, 0.0f, 0.2f, 0.3f, 0.2f}};
    // The sign list is filled after the component was added, so the host is switched off and on to
    // activate it again with the list in place.
    host.SetActive(false);
    host.SetActive(true);
    EXPECT_FALSE(ready.Owner().ActiveSelf()) << "signs start hidden";

    std::vector<std::string> events;
    Engine::GameObject& spy = scene.CreateObject("Spy");
    Events().Node.OnCreateMainBall.AddListener(&spy, [&] { events.push_back("create"); });
    Events().Node.OnReadyToDropBall.AddListener(&spy, [&] { events.push_back("drop"); });
    Events().Node.OnReadyToStartFirstStage.Invoke();
    rt.RunFrame();
    EXPECT_TRUE(ready.Owner().ActiveSelf());
    EXPECT_TRUE(events.empty());

    // Ready shows 0.2 + 0.3 + 0.2 s; then Go's turn raises both events before its 0.5 s delay.
    rt.RunFrames(46);
    // After 47 frames, about 0.78 s, Ready's 0.7 s are over and Go's turn has begun, but its 0.5 s
    // delay lasts until about 1.2 s. That gap is where both events must already have come while Go
    // is still hidden.
    EXPECT_EQ(events, (std::vector<std::string>{"create", "drop"}));
    EXPECT_FALSE(go.Owner().ActiveSelf()) << "Go is still to appear";
    EXPECT_FLOAT_EQ(ready.Alpha, 0.0f);
    // This brings the run to 87 frames, about 1.45 s, which lies inside Go's 0.7 s on screen.
    rt.RunFrames(40);
    EXPECT_TRUE(go.Owner().ActiveSelf());
    EXPECT_TRUE(signs.IsNoticing());

    // A new run restarts the sequence from Ready.
    Events().Node.OnReadyToStartFirstStage.Invoke();
    rt.RunUntil([&] { return !signs.IsNoticing(); }, 600);
    // Two events from the first run and two from the second. The restart cuts into Go while it is
    // showing and must not raise the first pair again.
    EXPECT_EQ(events.size(), 4u);
}

TEST(PlayGameOverController, ShowsTheSignForTwoRealSecondsThenEndsIt) {
    GameTestRuntime rt;
    Engine::GameObject* signObject = nullptr;
    Engine::GameObject* hostObject = nullptr;
    {
        // Both objects are made and the sign is assigned inside one construction scope. The
        // pointers are declared outside it because the objects are needed after it closes.
        Engine::Scene::ConstructionScope construction(rt.GetScene());
        signObject = &rt.GetScene().CreateObject("Sign");
        hostObject = &rt.GetScene().CreateObject("GameOver");
        hostObject->AddComponent<GameOverController>().GameOverSign = *signObject;
    }
    Engine::GameObject& sign = *signObject;
    Engine::GameObject& host = *hostObject;
    rt.RunFrame();
    EXPECT_FALSE(sign.ActiveSelf()) << "hidden when created";
    int ends = 0;
    Events().Node.OnEndGameOverSign.AddListener(&host, [&] { ++ends; });
    // Counted in scaled time, two seconds would take 40 s of wall time, or 2400 frames, so an end
    // within 125 frames shows that real time is used.
    Engine::Time::SetTimeScale(0.05f);  // slow motion does not stretch it
    Events().Node.OnStartGameOverSign.Invoke();
    EXPECT_TRUE(sign.ActiveSelf());
    // 115 frames are about 1.92 s, just short of two seconds; the 10 that follow reach about 2.08
    // s. The end event must fall between them.
    rt.RunFrames(115);
    EXPECT_EQ(ends, 0);
    rt.RunFrames(10);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(sign.ActiveSelf());
    // The scale is set through a static call, so it is put back for whatever runs next.
    Engine::Time::SetTimeScale(1.0f);
}
