/*
 * Runs a message-driven UI flow in a real runtime and checks what ends up shown, faded, slid,
 * called and logged. The scene loads a JSON graph, then registers its elements and binds its
 * callbacks, so a test only has to send messages and advance frames. Each callback appends its
 * name to one shared list, which shows both order and repetition. Frames stand for time at 60 per
 * second, so transitions are checked by running part or all of their length. Error checks open
 * their log capture before the call that should fail.
 */
#include <gtest/gtest.h>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UITestScene.h"

using namespace Quorvel::Engine;
using namespace Quorvel::Engine::Testing;

namespace {
// The views differ on purpose: Lobby names no transition and is seen to fade, while Play slides in
// from 100 units below its resting place. "Missing.Binding" has no callback bound in the scene, so
// showing Play also covers the error path.
constexpr const char* flowText = R"({
  "messages": {
    "START": { "show": ["Play"], "hide": ["Lobby"] },
    "HOME": { "show": ["Lobby"], "hide": ["Play"] },
    "PAUSE": { "show": ["Pause"] }
  },
  "views": {
    "Lobby": { "onShow": ["Lobby.Run"], "onShowFinished": ["Lobby.Finished"], "showSeconds": 0.5, "hideSeconds": 0.25 },
    "Play": { "onShow": ["Play.Setup", "Missing.Binding"], "transition": "slide", "slideFrom": [0, -100],
              "showSeconds": 0.5 }
  },
  "popups": { "Pause": { "transition": "none" } }
})";

// Members initialise in declaration order after the base scene, so the UI system and canvas
// already exist when the flow reference and the three elements are set up. The callbacks capture
// this, so the scene has to stay where it was constructed.
struct FlowScene : UITestScene {
    UIFlow& flow = ui.Flow();
    // At canvas scale 0.5 the 720 x 1480 screen is 1440 x 2960 canvas units, so this element
    // covers the whole canvas.
    RectTransform& lobby = Element("lobby", {720, 1480}, {1440, 2960});
    RectTransform& play = Element("play", {720, 1480}, {1440, 2960});
    RectTransform& pause = Element("pause", {720, 1480}, {600, 600});
    std::vector<std::string> calls;
    FlowScene() {
        // A constructor cannot use the ASSERT macros, because they return from the function; a
        // failed load is reported here and construction goes on.
        EXPECT_TRUE(flow.LoadFromText(flowText, "test-flow.json"));
        flow.RegisterView("Lobby", lobby.Owner());
        flow.RegisterView("Play", play.Owner());
        flow.RegisterPopup("Pause", pause.Owner());
        // The names are string literals, so the pointer copied into each lambda stays valid after
        // the loop.
        for (const char* name : {"Lobby.Run", "Lobby.Finished", "Play.Setup"}) {
            flow.Bind(name, [this, name] { calls.push_back(name); });
        }
    }
    // Needs a CanvasGroup on the element. The scene adds none itself, and the tests read the alpha
    // only after a message has shown the element.
    float Alpha(RectTransform& rt) { return rt.Owner().GetComponent<CanvasGroup>()->Alpha; }
};
}  // namespace

TEST(PlatformUIFlow, MessagesShowAndHideViewsThroughTheirTransitions) {
    FlowScene s;
    EXPECT_FALSE(s.lobby.Owner().ActiveSelf()) << "registered views start hidden";
    s.flow.SendMessage("HOME");
    EXPECT_TRUE(s.lobby.Owner().ActiveSelf());
    EXPECT_EQ(s.calls, (std::vector<std::string>{"Lobby.Run"})) << "onShow runs at once";
    EXPECT_FLOAT_EQ(s.Alpha(s.lobby), 0.0f);

    s.runtime.RunFrames(15);  // 0.25 s of a 0.5 s fade
    EXPECT_NEAR(s.Alpha(s.lobby), 0.5f, 0.02f);
    EXPECT_EQ(s.calls.size(), 1u) << "not finished half-way";
    // Completes 30 frames, the full 0.5 s, after which onShowFinished has run once.
    s.runtime.RunFrames(15);
    EXPECT_FLOAT_EQ(s.Alpha(s.lobby), 1.0f);
    EXPECT_EQ(s.calls, (std::vector<std::string>{"Lobby.Run", "Lobby.Finished"}));

    s.runtime.GetTime().timeScale = 0.0f;  // a paused game does not freeze the UI
    LogCapture log;
    // One message starts both transitions. IsViewShown gives the new state at once, while the
    // hidden view's object stays active until its fade ends.
    s.flow.SendMessage("START");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Missing.Binding")) << "an unregistered binding is named";
    EXPECT_TRUE(s.flow.IsViewShown("Play"));
    EXPECT_FALSE(s.flow.IsViewShown("Lobby"));
    EXPECT_TRUE(s.lobby.Owner().ActiveSelf()) << "still fading out";
    // slideFrom is an offset from the resting position: 1480 - 100 = 1380 on the first frame of
    // the slide.
    EXPECT_FLOAT_EQ(s.play.AnchoredPosition.y, 1480.0f - 100.0f) << "slides in from below";
    // 16 frames are about 0.27 s, just past the 0.25 s hide; the 20 after them bring the total to
    // 0.6 s, past the 0.5 s slide.
    s.runtime.RunFrames(16);
    EXPECT_FALSE(s.lobby.Owner().ActiveSelf()) << "deactivated when its 0.25 s hide ends";
    s.runtime.RunFrames(20);
    EXPECT_FLOAT_EQ(s.play.AnchoredPosition.y, 1480.0f);
    EXPECT_EQ(s.flow.History(), (std::vector<std::string>{"HOME", "START"}));
}

TEST(PlatformUIFlow, PopupsByNameAndFromMessages) {
    FlowScene s;
    s.flow.SendMessage("PAUSE");
    EXPECT_TRUE(s.flow.IsPopupShown("Pause"));
    EXPECT_FLOAT_EQ(s.Alpha(s.pause), 1.0f) << "transition none shows at once";
    s.flow.HidePopup("Pause");
    s.runtime.RunFrame();
    EXPECT_FALSE(s.pause.Owner().ActiveSelf());
    s.flow.ShowPopup("Pause");
    EXPECT_TRUE(s.pause.Owner().ActiveSelf());
    LogCapture log;
    s.flow.ShowPopup("NoSuchPopup");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "NoSuchPopup"));
}

TEST(PlatformUIFlow, UnknownNamesAreLoggedAndChangeNothing) {
    FlowScene s;
    LogCapture log;
    s.flow.SendMessage("NO_SUCH_MESSAGE");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "NO_SUCH_MESSAGE"));
    EXPECT_FALSE(s.flow.IsViewShown("Lobby"));
    EXPECT_FALSE(s.flow.IsViewShown("Play"));
    s.flow.ShowView("Ghost");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Ghost"));
    // The graph still lists this name in Lobby's onShow, so HOME has to report it just like a name
    // that was never bound.
    s.flow.Unbind("Lobby.Run");
    s.flow.SendMessage("HOME");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Lobby.Run"));
}

TEST(PlatformUIFlow, BadGraphsNameTheFieldAndLeaveTheGraphEmpty) {
    // `mentions` is the part of the error that locates the problem, down to the array index: in
    // ["Play", 3] the bad entry is messages.GO.show[1].
    struct Case {
        const char* text;
        const char* mentions;
    };
    const Case cases[] = {
        {"{ not json", "not valid JSON"},
        {"[]", "top level"},
        {R"({"messages": {"GO": {"show": "Play"}}})", "messages.GO.show"},
        {R"({"messages": {"GO": {"show": ["Play", 3]}}})", "messages.GO.show[1]"},
        {R"({"views": {"Play": {"showSeconds": -1}}})", "views.Play.showSeconds"},
        {R"({"views": {"Play": {"transition": "spin"}}})", "views.Play.transition"},
        {R"({"popups": {"P": {"slideFrom": [1]}}})", "popups.P.slideFrom"},
    };
    for (const Case& c : cases) {
        // Every case starts from a scene whose working graph is already loaded. START would
        // therefore show Play if the failed load had left the old graph in place.
        FlowScene s;
        LogCapture log;
        EXPECT_FALSE(s.flow.LoadFromText(c.text, "bad.json")) << c.text;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "bad.json")) << c.text;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.mentions)) << c.text;
        s.flow.SendMessage("START");
        EXPECT_FALSE(s.flow.IsViewShown("Play")) << "the graph is empty after a failed load";
    }
    FlowScene s;
    LogCapture log;
    EXPECT_FALSE(s.flow.Load("no/such/flow.json"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no/such/flow.json"));
}

TEST(PlatformUIFlow, ShippedGraphStartsARunOnceThroughTheBonusGame) {
    FlowScene s;
    EXPECT_TRUE(s.flow.LoadContent());
    int setups = 0;
    s.flow.Bind("PlayManager.Setup", [&] { ++setups; });
    // The pause element stands in for the bonus view, as the scene has no element of its own for
    // it.
    s.flow.RegisterView("Play", s.play.Owner());
    s.flow.RegisterView("Bonus", s.pause.Owner());
    // The static Send takes no flow object; it has to reach the flow of the running UI system.
    UIFlow::Send("START_GAME_FROM_LOBBY");
    EXPECT_EQ(setups, 1);
    EXPECT_TRUE(s.flow.IsViewShown("Play"));
    // The bonus game hides the play view and shows it again in the middle of the run.
    UIFlow::Send("BONUS_GAME");
    s.runtime.RunFrames(30);
    UIFlow::Send("BONUS_GAME_END");
    EXPECT_TRUE(s.flow.IsViewShown("Play"));
    EXPECT_EQ(setups, 1);
}

// A run is set up by the message that starts it, not by every show of the play view: the play view comes
// back after the bonus game in the middle of a run.
TEST(PlatformUIFlow, MessageBindingsRunOnceThePerMessageViewsAreSwitched) {
    FlowScene s;
    ASSERT_TRUE(s.flow.LoadFromText(R"({"messages": {
        "START": {"show": ["Play"], "call": ["Setup"]},
        "AWAY": {"hide": ["Play"]},
        "BACK": {"show": ["Play"]}},
        "views": {"Play": {"transition": "none"}}})",
                                    "flow.json"));
    s.flow.RegisterView("Play", s.play.Owner());
    // Records the number of calls and the view state at each one. A single true means the binding
    // ran for START only, and after Play had been switched to shown.
    std::vector<bool> shownWhenCalled;
    s.flow.Bind("Setup", [&] { shownWhenCalled.push_back(s.flow.IsViewShown("Play")); });
    s.flow.SendMessage("START");
    s.flow.SendMessage("AWAY");
    s.runtime.RunFrames(30);
    s.flow.SendMessage("BACK");
    EXPECT_EQ(shownWhenCalled, std::vector<bool>{true});
}

TEST(PlatformUIFlow, SendWithoutAUISystemIsLoggedNotFatal) {
    // No UISystem is added, so the static Send finds no flow to deliver to.
    Runtime bare;
    LogCapture log;
    UIFlow::Send("START_GAME_FROM_LOBBY");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "START_GAME_FROM_LOBBY"));
}
