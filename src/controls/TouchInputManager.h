#pragma once
// Chooses the one active input controller whenever QVEvent.SetControlMode is
// raised, runs its per-frame step, and holds the player's drag-direction
// choice ("hyperdir" in the settings store).
//
// A switch enables and initialises the new controller before the old one's
// OnModeOut runs; the new controller's OnModeIn runs last. Raising the current
// mode again does nothing; mode None is refused.

#include <vector>

#include "controls/InputControllerParent.h"
#include "controls/TouchInputManagerState.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"
#include "types/EControlMode.h"

namespace Quorvel {

class TouchInputManager final : public Engine::Component, public Engine::SingleInstance<TouchInputManager> {
public:
    /// One controller per selectable mode (authored); the first match wins.
    std::vector<Engine::Ref<InputControllerParent>> Controllers;
    EControlMode CurrentMode = EControlMode::None;
    /// True: launch and hyper directions are reversed, as with a slingshot.
    bool FlipDirection = true;

    static InputControllerParent* CurrentController() { return State().currentController.Get(); }
    static IInputController* CurrentIController() { return State().currentController.Get(); }
    /// The live manager's FlipDirection; the stored choice while no manager runs
    /// (the play view has not been opened yet).
    static bool IsFlipped();
    /// UpdateDirection on the live manager, else only the stored choice.
    static void SetDirection(bool reverse);

    /// Sets FlipDirection and stores it under "hyperdir" as 1 or 0.
    void UpdateDirection(bool reverse);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetControlMode(EControlMode mode);
    InputControllerParent* Find(EControlMode mode) const;

    /// What this class keeps for the life of the Runtime: a part of the GameState.
    static TouchInputManagerState& State();
};

}  // namespace Quorvel
