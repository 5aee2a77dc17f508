/*
 * Checks how catch-zone and fall-zone events become catch announcements and control-mode changes,
 * how a mode zone announces its target mode, and how the two drag-direction buttons store and show
 * the choice. The zone tests raise events or call trigger callbacks directly on a small scene
 * whose listeners record the results, so they run no frames. The button tests need a UI system and
 * a temporary settings store, and run one frame after building the buttons before using them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GameTestRuntime.h"
#include "ball/controls/ControlsTestScene.h"
#include "controls/InputDirectionButton.h"
#include "controls/InputStateManager.h"
#include "controls/InputStateManagerState.h"
#include "controls/ModeChanger.h"
#include "data/GameSettings.h"
#include "events/BallEvent.h"
#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "events/ZoneEvent.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/ui/Image.h"
#include "types/ELayer.h"

namespace Quorvel {
namespace {

// Listens on the shared events, so `modes` receives every SetControlMode raise, including those a
// test makes itself. Tests that raise a mode have to allow for their own entry.
struct ZoneScene {
    GameTestRuntime runtime;
    Engine::GameObject& spy = runtime.GetScene().CreateObject("Spy");
    std::vector<EControlMode> modes;
    int catchEntries = 0;

    ZoneScene() {
        runtime.GetScene().CreateObject("State").AddComponent<InputStateManager>();
        Events().QV.SetControlMode.AddListener(&spy, [this](EControlMode m) { modes.push_back(m); });
        Events().Ball.OnEnterCatchZone.AddListener(&spy, [this] { ++catchEntries; });
    }
};

TEST(BallInputStateManager, CatchEntryIsAnnouncedOnceAndLeavingIntoTheFallZoneBlocksInput) {
    using S = EZoneState;
    struct Case {
        const char* name;
        S fall;
        std::vector<S> catchStates;
        int entries;
        std::vector<EControlMode> modes;
    };
    // An Enter is counted when the state before it was not already Enter: {Enter, Exit, Enter}
    // gives 2 and {Enter, Enter} gives 1. A Stay with no Enter before it announces nothing, hence
    // 0 in the fifth row.
    const Case cases[] = {
        {"enter, stay, stay", S::None, {S::Enter, S::Stay, S::Stay}, 1, {}},
        {"enter twice in a row counts once", S::None, {S::Enter, S::Enter}, 1, {}},
        {"re-entry after an exit counts again", S::None, {S::Enter, S::Exit, S::Enter}, 2, {}},
        {"exit inside the fall zone blocks", S::Stay, {S::Enter, S::Exit}, 1, {EControlMode::Block}},
        {"exit just as the fall zone is entered blocks", S::Enter, {S::Stay, S::Exit}, 0, {EControlMode::Block}},
        {"exit after the fall zone was left does not", S::Exit, {S::Enter, S::Exit}, 1, {}},
    };
    for (const Case& c : cases) {
        ZoneScene s;
        // The fall state must be set before the catch states arrive, because a catch exit is
        // judged against it at that moment. With Enter or Stay the exit raises Block; with None or
        // Exit it raises nothing.
        Events().Zone.UpdateFallZoneState.Invoke(c.fall);
        for (S state : c.catchStates) Events().Zone.UpdateCatchZoneState.Invoke(state);
        EXPECT_EQ(s.catchEntries, c.entries) << c.name;
        EXPECT_EQ(s.modes, c.modes) << c.name;
        // The last state is stored whether or not it led to an announcement, and both Enter and
        // Stay count as being inside the zone.
        EXPECT_EQ(InputStateManager::State().CatchZoneState, c.catchStates.back()) << c.name;
        EXPECT_EQ(InputStateManager::IsInCatchZone(),
                  c.catchStates.back() == S::Enter || c.catchStates.back() == S::Stay)
            << c.name;
    }
}

TEST(BallModeChanger, BallSwitchesTheModeOnceAndNeverOverridesACannon) {
    ZoneScene s;
    s.runtime.AddSystem<Engine::PhysicsSystem>();
    auto& changer = s.runtime.GetScene().CreateObject("ModeZone").AddComponent<ModeChanger>();
    changer.TargetMode = EControlMode::Hyper;
    Engine::GameObject& ballObject = s.runtime.GetScene().CreateObject("Ball");
    ballObject.SetLayer(LayerIndex(ELayer::Ball));
    auto& ball = ballObject.AddComponent<Engine::CircleCollider>();
    Engine::GameObject& weaponObject = s.runtime.GetScene().CreateObject("Weapon");
    weaponObject.SetLayer(LayerIndex(ELayer::Weapon));
    auto& weapon = weaponObject.AddComponent<Engine::CircleCollider>();

    // The trigger callbacks are called by hand, so no overlap has to be simulated; the layer of
    // the collider's object decides whether the changer reacts.
    changer.OnTriggerEnter(weapon);
    EXPECT_TRUE(s.modes.empty()) << "only the ball's layer counts";
    changer.OnTriggerEnter(ball);
    changer.OnTriggerStay(ball);
    EXPECT_EQ(s.modes, std::vector<EControlMode>{EControlMode::Hyper}) << "announced once";

    // This raise is recorded too, so `modes` is now {Hyper, Block} and the next Stay must append
    // Hyper. It shows that Stay can announce as well as Enter, once the current mode differs from
    // the target.
    Events().QV.SetControlMode.Invoke(EControlMode::Block);
    changer.OnTriggerStay(ball);
    EXPECT_EQ(s.modes.back(), EControlMode::Hyper) << "someone else changed the mode: the zone announces again";

    Events().QV.SetControlMode.Invoke(EControlMode::Cannon);
    // Drops the test's own Cannon entry along with the earlier ones, so that anything found
    // afterwards came from the changer.
    s.modes.clear();
    changer.OnTriggerStay(ball);
    EXPECT_TRUE(s.modes.empty()) << "a ball held by a cannon keeps mode Cannon";
}

TEST(BallInputDirectionButton, ClickStoresTheChoiceAndRepaintsEveryButton) {
    Testing::ControlsScene s;
    Engine::GameObject& buttons = BuildInputDirectionButtons(s.runtime.GetScene(), &s.canvas.Owner().GetTransform());
    s.runtime.RunFrame();
    // Returns a copy of the tint at the time of the call, so it has to be called again after a
    // click to see the repaint.
    auto icon = [&](const char* name) {
        return buttons.GetTransform().Find(name)->Owner().GetComponent<InputDirectionButton>()->Icon->Tint;
    };
    EXPECT_EQ(icon("PullToShoot"), InputDirectionButton::SelectedColor) << "slingshot is the default";
    EXPECT_EQ(icon("PushToShoot"), InputDirectionButton::UnselectedColor);

    // The push button sits 160 canvas units right of the centre: (440, 740) on this half-scale screen.
    s.Gesture({{440, 740}});
    // Pushing is the unflipped direction and is stored as 0. Both icons are checked because the
    // click on one button must also repaint the other.
    EXPECT_FALSE(TouchInputManager::IsFlipped());
    EXPECT_EQ(GameSettings::Get(GameSettings::HyperDir), 0);
    EXPECT_EQ(icon("PullToShoot"), InputDirectionButton::UnselectedColor);
    EXPECT_EQ(icon("PushToShoot"), InputDirectionButton::SelectedColor);
}

TEST(BallInputDirectionButton, ChoiceMadeBeforeThePlayViewOpensIsStored) {
    // Declared first so that the temporary store is in place before the runtime exists and
    // outlives it.
    Testing::TemporarySettings settings;
    GameTestRuntime runtime;
    runtime.AddSystem<Engine::InputSystem>();
    runtime.AddSystem<Engine::UISystem>();
    Engine::Canvas& canvas = Engine::Canvas::Create(runtime.GetScene(), "Lobby");
    Engine::GameObject& buttons = BuildInputDirectionButtons(runtime.GetScene(), &canvas.Owner().GetTransform());
    runtime.RunFrame();
    // Without a manager the click has to write the setting itself, and IsFlipped has to answer
    // without an instance. A manager left over here would make the checks below prove nothing
    // about that.
    ASSERT_EQ(TouchInputManager::Instance(), nullptr);
    buttons.GetTransform().Find("PushToShoot")->Owner().GetComponent<InputDirectionButton>()->Click();
    EXPECT_EQ(GameSettings::Get(GameSettings::HyperDir), 0);
    EXPECT_FALSE(TouchInputManager::IsFlipped());
    EXPECT_EQ(buttons.GetTransform().Find("PullToShoot")->Owner().GetComponent<InputDirectionButton>()->Icon->Tint,
              InputDirectionButton::UnselectedColor);
}

}  // namespace
}  // namespace Quorvel
