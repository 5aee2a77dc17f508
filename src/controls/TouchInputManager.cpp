/*
 * Switches between input controllers when a control mode is requested and steps the current one
 * each frame. Requests arrive through the SetControlMode event that Awake subscribes to, and Start
 * raises the first. The current controller is kept in the GameState and the drag direction in the
 * settings store, so both are held outside the component.
 */
#include "controls/TouchInputManager.h"

#include "controls/TouchInputManagerState.h"
#include "data/GameSettings.h"
#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "platform/core/Log.h"
#include "state/GameState.h"

namespace Quorvel {

bool TouchInputManager::IsFlipped() {
    const TouchInputManager* manager = Instance();
    return manager ? manager->FlipDirection : GameSettings::Get(GameSettings::HyperDir) == 1;
}

void TouchInputManager::SetDirection(bool reverse) {
    if (TouchInputManager* manager = Instance()) {
        manager->UpdateDirection(reverse);
    } else {
        GameSettings::Set(GameSettings::HyperDir, reverse ? 1 : 0);
    }
}

void TouchInputManager::Awake() {
    // A second manager fails the claim and never subscribes, so one request cannot switch modes
    // twice.
    if (!ClaimInstance(this)) return;
    Events().QV.SetControlMode.AddListener(this, &TouchInputManager::SetControlMode);
}

void TouchInputManager::Start() {
    if (Instance() != this) return;
    Events().QV.SetControlMode.Invoke(EControlMode::Block);
    // Replaces the default FlipDirection with the stored choice; only a stored 1 means reversed.
    UpdateDirection(GameSettings::Get(GameSettings::HyperDir) == 1);
}

void TouchInputManager::OnDestroy() {
    // Only the manager that holds the claim may clear this, or destroying a duplicate would drop
    // the live manager's controller.
    if (Instance() == this) State().currentController = {};
}

void TouchInputManager::UpdateDirection(bool reverse) {
    FlipDirection = reverse;
    GameSettings::Set(GameSettings::HyperDir, reverse ? 1 : 0);
}

InputControllerParent* TouchInputManager::Find(EControlMode mode) const {
    for (const auto& ref : Controllers) {
        if (InputControllerParent* c = ref.Get(); c && c->ControlMode == mode) return c;
    }
    return nullptr;
}

void TouchInputManager::SetControlMode(EControlMode mode) {
    if (mode == EControlMode::None) {
        Engine::Log::Error("Input", "ERROR : Tried to set Control mode as None.");
        return;
    }
    if (mode == CurrentMode) return;
    InputControllerParent* next = Find(mode);
    if (!next) {
        // Authoring error: the list must hold one controller per selectable mode.
        Engine::Log::Error("Input", "no input controller for control mode {}; the mode stays {}", EnumName(mode),
                           EnumName(CurrentMode));
        return;
    }
    InputControllerParent* previous = State().currentController.Get();
    next->SetEnabled(true);
    State().currentController = Engine::Ref<InputControllerParent>(next);
    if (!next->IsInitialized()) {
        next->Initialize();
        next->SetInitialized(true);
    }
    // Set before the callbacks run, so they already see the new mode, and a request for the same
    // mode raised from inside them returns early.
    CurrentMode = mode;
    if (previous && previous != next) {
        previous->OnModeOut();
        previous->SetEnabled(false);
    }
    next->OnModeIn();
}

void TouchInputManager::Update() {
    if (CurrentMode == EControlMode::None) return;
    // The reference is checked each frame because the controller may have been destroyed since the
    // switch.
    if (InputControllerParent* current = State().currentController.Get()) current->ModeUpdate();
}

TouchInputManagerState& TouchInputManager::State() {
    return CurrentPart<TouchInputManagerState>();
}

}  // namespace Quorvel
