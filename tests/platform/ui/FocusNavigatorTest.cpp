#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITestScene.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/FocusOrder.h"

using namespace Quorvel::Engine;

namespace {

// Screen rectangles (y down): a row of three, one under the middle, one far off to the lower left.
const std::vector<UIRect> Layout = {
    {100, 100, 100, 60},  // 0 left
    {300, 100, 100, 60},  // 1 middle
    {500, 100, 100, 60},  // 2 right
    {300, 300, 100, 60},  // 3 under the middle
    {0, 600, 100, 60},    // 4 far lower left
};

}  // namespace

TEST(UIFocusOrder, ADirectionGoesToTheNearestControlThatWayPreferringItsOwnRowOrColumn) {
    const struct {
        std::size_t from;
        Vec2 dir;
        std::optional<std::size_t> to;
    } cases[] = {
        {0, {1, 0}, 1},                              // along the row
        {1, {1, 0}, 2},  {2, {1, 0}, std::nullopt},  // nothing further right
        {1, {0, 1}, 3},                              // straight down
        {0, {0, 1}, 3},                              // down from the left: the nearer one, though not in the column
        {3, {0, -1}, 1},                             // back up to the middle, not the nearer-cornered left one
        {3, {-1, 0}, 0},                             // of the two to its left, the nearer
        {3, {0, 1}, 4},  {4, {0, -1}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FocusOrder::Next(Layout, c.from, c.dir), c.to)
            << "from " << c.from << " dir " << c.dir.x << "," << c.dir.y;
    }
    EXPECT_EQ(FocusOrder::Next(Layout, 9, {1, 0}), std::nullopt) << "an index out of range";
    EXPECT_EQ(FocusOrder::Nearest(Layout, {340, 320}), 3u);
    EXPECT_EQ(FocusOrder::Nearest({}, {0, 0}), std::nullopt);
}

namespace {

struct FocusScene : Testing::UITestScene {
    FocusNavigator& focus = runtime.AddSystem<FocusNavigator>();
    std::vector<std::string> clicks;

    Button& MakeButton(const std::string& name, Vec2 canvasCentre, RectTransform* parent = nullptr) {
        Image& image = ImageElement(name, canvasCentre, {200, 120}, parent);
        Button& b = image.Owner().AddComponent<Button>();
        b.OnClick.AddListener(&b, [this, name] { clicks.push_back(name); });
        return b;
    }
    void Key(Key k) {
        input.InjectKey(k, true);
        runtime.RunFrame();
        input.InjectKey(k, false);
        runtime.RunFrame();
    }
    std::string FocusedName() const { return focus.Focused() ? focus.Focused()->Owner().Name() : ""; }
};

}  // namespace

// Arrows move the focus between buttons, Enter presses the focused one through the same tap as a finger, a popup
// over the screen takes the focus to its own button and gives it back to the nearest one when it closes, a finger
// hides the ring, and off means no focus at all.
TEST(UIFocusNavigator, ArrowsAndEnterWorkTheButtonsAndThePopupOnTopOwnsTheFocus) {
    FocusScene s;
    s.MakeButton("Play", {720, 1800});
    s.MakeButton("Shop", {720, 1400});
    Button& settings = s.MakeButton("Settings", {1200, 1400});
    s.runtime.RunFrame();
    EXPECT_EQ(s.focus.Focused(), nullptr) << "no ring before a direction is pressed";
    EXPECT_FALSE(s.focus.RingRect());

    s.Key(Key::Down);  // the first press shows the focus on the button nearest the middle
    EXPECT_EQ(s.FocusedName(), "Shop");
    ASSERT_TRUE(s.focus.RingRect());
    s.Key(Key::Right);
    EXPECT_EQ(s.FocusedName(), "Settings");
    s.Key(Key::Right);
    EXPECT_EQ(s.FocusedName(), "Settings") << "nothing further right: the focus stays";
    s.Key(Key::Return);
    s.runtime.RunFrame();
    EXPECT_EQ(s.clicks, std::vector<std::string>{"Settings"});

    // A popup: a full-screen blocker with one button on it.
    Image& blocker = s.ImageElement("Blocker", {720, 1480}, {1440, 2960});
    Button& ok = s.MakeButton("Ok", {0, 0}, &blocker.Rect());
    ok.Owner().GetComponent<RectTransform>()->SetFixed({0.5f, 0.5f}, {0.5f, 0.5f}, {0, -400}, {300, 120});
    s.runtime.RunFrame();
    EXPECT_EQ(s.FocusedName(), "Ok") << "the covered button gives the focus to the popup";
    s.Key(Key::Up);
    EXPECT_EQ(s.FocusedName(), "Ok") << "the buttons under the popup cannot be reached";
    blocker.Owner().SetActive(false);
    s.runtime.RunFrame();
    EXPECT_EQ(s.FocusedName(), "Shop") << "back to the nearest button when the popup closes";

    s.Pointer(PointerPhase::Down, {100, 100});
    s.Pointer(PointerPhase::Up, {100, 100});
    EXPECT_EQ(s.focus.Focused(), nullptr) << "a finger takes over from the focus";

    s.focus.Enabled = false;
    s.Key(Key::Down);
    EXPECT_EQ(s.focus.Focused(), nullptr);
    settings.Interactable = false;
    s.focus.Enabled = true;
    s.Key(Key::Down);
    s.Key(Key::Right);
    EXPECT_EQ(s.FocusedName(), "Shop") << "a disabled button is skipped";
}

// The pad's D-pad and A do what the arrows and Enter do, and a stick flick moves the focus once.
TEST(UIFocusNavigator, PadDirectionsStickFlicksAndAPressLikeTheKeys) {
    FocusScene s;
    s.MakeButton("Left", {400, 1480});
    s.MakeButton("Right", {1040, 1480});
    s.runtime.RunFrame();
    s.input.InjectPad(PadButton::DPadLeft, true);
    s.runtime.RunFrame();
    s.input.InjectPad(PadButton::DPadLeft, false);
    EXPECT_FALSE(s.FocusedName().empty());
    s.input.InjectStick({-1, 0});
    s.runtime.RunFrame();
    EXPECT_EQ(s.FocusedName(), "Left");
    s.input.InjectStick({0.9f, 0});
    s.runtime.RunFrame();
    EXPECT_EQ(s.FocusedName(), "Left") << "the stick has to come back first";
    s.input.InjectStick({0, 0});
    s.runtime.RunFrame();
    s.input.InjectStick({1, 0});
    s.runtime.RunFrames(3);
    EXPECT_EQ(s.FocusedName(), "Right") << "one flick, one move";
    s.input.InjectStick({0, 0});
    s.input.InjectPad(PadButton::A, true);
    s.runtime.RunFrames(2);
    s.input.InjectPad(PadButton::A, false);
    s.runtime.RunFrame();
    EXPECT_EQ(s.clicks, std::vector<std::string>{"Right"});
}
