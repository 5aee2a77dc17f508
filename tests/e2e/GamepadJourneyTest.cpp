// A player with a gamepad, on the whole game: SDL's game-controller layer sees
// a virtual pad plugged in, the D-pad walks the lobby's focus to the settings
// and A opens them, B closes them, A starts a run and launches the ball, the
// shoulders flip, Start pauses and resumes, and pulling the pad out and
// plugging one in again is noticed while the game runs.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "app/GameHarness.h"
#include "app/JourneyDriver.h"
#include "e2e/JourneySaves.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/input/InputSystem.h"
#include "platform/input/VirtualGamepad.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

using namespace Quorvel;
using Engine::PadButton;

namespace {

struct PadPlayer {
    App::JourneyDriver& driver;
    Engine::VirtualGamepad& pad;

    Engine::Runtime& Runtime() { return driver.Harness().Runtime(); }
    Engine::FocusNavigator& Focus() { return *Engine::FocusNavigator::Of(Runtime()); }
    std::string Focused() {
        const Engine::Button* b = Focus().Focused();
        return b ? b->Owner().Name() : "";
    }
    void Press(PadButton button, int holdFrames = 2) {
        pad.SetButton(button, true);
        driver.Harness().RunFrames(holdFrames);
        pad.SetButton(button, false);
        driver.Harness().RunFrames(2);
    }
    /// Presses the D-pad towards `name`'s control, as a player looking at the screen would, until the focus is
    /// on it; false when it is not reached in `maxPresses`.
    bool WalkTo(const std::string& name, int maxPresses = 12) {
        for (int i = 0; i < maxPresses; ++i) {
            if (Focused() == name) return true;
            std::string error;
            const auto target = driver.Screen().FindControl(name, error);
            const auto ring = Focus().RingRect();
            if (!target || !ring) {
                Press(PadButton::DPadDown);
                continue;
            }
            const Engine::Vec2 d = target->Centre() - ring->Center();
            const bool across = std::abs(d.x) > std::abs(d.y);
            Press(across ? (d.x > 0 ? PadButton::DPadRight : PadButton::DPadLeft)
                         : (d.y > 0 ? PadButton::DPadDown : PadButton::DPadUp));
        }
        return Focused() == name;
    }
};

}  // namespace

TEST(E2EGamepad, APadWalksTheLobbyPlaysAStagePausesAndIsHotPlugged) {
    Testing::JourneyDataDir dir;
    Testing::WriteReturningPlayer(dir.Path);
    std::ostringstream steps;
    App::JourneyDriver driver({.DataDir = dir.Path, .Out = &steps, .Gamepads = true});
    App::JourneyResult r = driver.Run("until START 600\nwait 30");
    ASSERT_TRUE(r) << r.Describe() << "\n" << steps.str();

    auto pad = Engine::VirtualGamepad::Attach();
    ASSERT_TRUE(pad) << "SDL 2.26 attaches virtual game controllers";
    PadPlayer player{driver, *pad};
    driver.Harness().RunFrames(1);
    Engine::InputSystem& input = *Engine::InputSystem::Of(player.Runtime());
    EXPECT_EQ(input.GamepadCount(), 1);

    // The lobby: the first D-pad press shows the focus, the D-pad takes it to the settings, A opens them.
    EXPECT_EQ(player.Focused(), "");
    player.Press(PadButton::DPadDown);
    EXPECT_NE(player.Focused(), "") << "a visible focus after the first press";
    ASSERT_TRUE(player.WalkTo("SettingsButton")) << "focus stuck on " << player.Focused();
    player.Press(PadButton::A);
    r = driver.Run("until English 60");
    ASSERT_TRUE(r) << r.Describe();
    driver.Harness().RunFrames(30);
    // The focus follows the popup: what it rests on now belongs to the settings.
    ASSERT_NE(player.Focus().Focused(), nullptr);
    const Engine::Transform* t = &player.Focus().Focused()->Owner().GetTransform();
    while (t && t->Owner().Name() != "SettingsPopup") t = t->Parent();
    EXPECT_NE(t, nullptr) << player.Focused() << " is not in the settings popup";
    player.Press(PadButton::B);
    r = driver.Run("wait 30\nexpect-not English\nexpect START");
    ASSERT_TRUE(r) << r.Describe();

    // A run: A on START, then A launches the ball out of the start pad.
    std::string error;
    const auto start = driver.Screen().FindControl("START", error);
    ASSERT_TRUE(start) << error;
    ASSERT_TRUE(player.WalkTo(start->Name)) << "focus stuck on " << player.Focused();
    player.Press(PadButton::A);
    // The first run opens with the controls tutorial: A pages through it.
    for (int i = 0; i < 12 && !driver.Screen().Shows("StartInputPad"); ++i) {
        driver.Harness().RunFrames(30);
        if (driver.Screen().Shows("Next") || driver.Screen().Shows("Got it!")) {
            player.Press(PadButton::DPadDown);
            player.Press(PadButton::A);
        }
    }
    r = driver.Run("until StartInputPad 600\nwait 30");
    ASSERT_TRUE(r) << r.Describe() << "\n" << steps.str();
    EXPECT_EQ(player.Focus().Focused(), nullptr) << "no menu focus on a running stage";
    pad->SetStick({0.2f, 1.0f});
    player.Press(PadButton::A, 6);
    pad->SetStick({});
    r = driver.Run("wait 20\nexpect-not StartInputPad");
    EXPECT_TRUE(r) << "the ball left the start pad: " << r.Describe();

    // The shoulder and the trigger are the flippers, as the arrow keys are: held, each swings up.
    for (auto [button, name] :
         {std::pair{PadButton::LeftShoulder, "LeftFlipper"}, std::pair{PadButton::RightTrigger, "RightFlipper"}}) {
        const Engine::GameObject* flipper = player.Runtime().GetScene().Find(name);
        ASSERT_NE(flipper, nullptr) << name;
        const float rest = flipper->GetTransform().RotationZ();
        pad->SetButton(button, true);
        driver.Harness().RunFrames(8);
        EXPECT_GT(std::abs(flipper->GetTransform().RotationZ() - rest), 10.0f) << name << " did not swing";
        pad->SetButton(button, false);
        driver.Harness().RunFrames(20);
    }

    // Start pauses and Start resumes.
    player.Press(PadButton::Start);
    r = driver.Run("until Paused 30");
    ASSERT_TRUE(r) << r.Describe();
    player.Press(PadButton::Start);
    r = driver.Run("wait 10\nexpect-not Paused");
    EXPECT_TRUE(r) << r.Describe();

    // Pulled out, then another pad plugged in while the game runs.
    pad->Detach();
    driver.Harness().RunFrames(1);
    EXPECT_EQ(input.GamepadCount(), 0);
    auto second = Engine::VirtualGamepad::Attach();
    ASSERT_TRUE(second);
    driver.Harness().RunFrames(1);
    EXPECT_EQ(input.GamepadCount(), 1);
    second->SetButton(PadButton::Start, true);
    driver.Harness().RunFrames(2);
    second->SetButton(PadButton::Start, false);
    r = driver.Run("until Paused 30");
    EXPECT_TRUE(r) << "the new pad pauses: " << r.Describe();
}
