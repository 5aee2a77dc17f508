// Gamepads through SDL's game-controller layer, with a virtual pad plugged in
// and pulled out while frames run: press and release edges, triggers as
// buttons, the stick's dead zone and direction, and pads merged with what
// tests inject.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Runtime.h"
#include "platform/input/InputSystem.h"
#include "platform/input/SdlGamepadBackend.h"
#include "platform/input/VirtualGamepad.h"

using namespace Quorvel::Engine;

namespace {

struct PadRig {
    Runtime runtime;
    InputSystem& input = runtime.AddSystem<InputSystem>();
    PadRig() { input.SetGamepadBackend(SdlGamepadBackend::Create()); }
};

}  // namespace

TEST(InputGamepad, AVirtualPadIsSeenWithItsEdgesTriggersAndStickAndItsUnplugging) {
    PadRig rig;
    rig.runtime.RunFrame();
    EXPECT_EQ(rig.input.GamepadCount(), 0);

    auto pad = VirtualGamepad::Attach();
    ASSERT_TRUE(pad);
    rig.runtime.RunFrame();
    EXPECT_EQ(rig.input.GamepadCount(), 1) << "plugged in while running";

    pad->SetButton(PadButton::A, true);
    pad->SetButton(PadButton::RightTrigger, true);
    rig.runtime.RunFrame();
    EXPECT_TRUE(rig.input.GetPadDown(PadButton::A));
    EXPECT_TRUE(rig.input.GetPad(PadButton::A));
    EXPECT_TRUE(rig.input.GetPad(PadButton::RightTrigger)) << "a trigger pulled all the way is a press";
    EXPECT_FALSE(rig.input.GetPad(PadButton::LeftTrigger));
    rig.runtime.RunFrame();
    EXPECT_FALSE(rig.input.GetPadDown(PadButton::A)) << "down only on its first frame";
    EXPECT_TRUE(rig.input.GetPad(PadButton::A));
    pad->SetButton(PadButton::A, false);
    rig.runtime.RunFrame();
    EXPECT_TRUE(rig.input.GetPadUp(PadButton::A));
    EXPECT_FALSE(rig.input.GetPad(PadButton::A));

    // Stick: y up like the world; a small deflection is nothing; full deflection stays 1.
    pad->SetStick({0.0f, 1.0f});
    rig.runtime.RunFrame();
    EXPECT_NEAR(rig.input.LeftStick().y, 1.0f, 0.01f);
    EXPECT_NEAR(rig.input.LeftStick().x, 0.0f, 0.01f);
    pad->SetStick({0.1f, -0.1f});
    rig.runtime.RunFrame();
    EXPECT_EQ(rig.input.LeftStick(), Vec2{}) << "inside the dead zone";
    pad->SetStick({-0.6f, 0.0f});
    rig.runtime.RunFrame();
    EXPECT_NEAR(rig.input.LeftStick().x, -0.5f, 0.01f) << "rescaled from the dead zone's edge";

    // Held while pulled out: the press ends there, as letting go would.
    pad->SetButton(PadButton::LeftShoulder, true);
    rig.runtime.RunFrame();
    EXPECT_TRUE(rig.input.GetPad(PadButton::LeftShoulder));
    pad->Detach();
    rig.runtime.RunFrame();
    EXPECT_EQ(rig.input.GamepadCount(), 0);
    EXPECT_TRUE(rig.input.GetPadUp(PadButton::LeftShoulder));
    EXPECT_EQ(rig.input.LeftStick(), Vec2{});

    // Injected presses count alongside real pads (tests and tools without SDL).
    rig.input.InjectPad(PadButton::Start, true);
    rig.runtime.RunFrame();
    EXPECT_TRUE(rig.input.GetPadDown(PadButton::Start));
    EXPECT_FALSE(rig.input.BackPressed());
    rig.input.InjectPad(PadButton::B, true);
    rig.runtime.RunFrame();
    EXPECT_TRUE(rig.input.BackPressed()) << "B is the back key";
}
