/*
 * Lets a press on the cannon area fire the cannon that was announced last. The event stores the
 * cannon in the game state and passes it to the cannon seam for setup; Initialize connects the
 * pad's press to Fire, which hands the stored cannon to the same seam. Entering and leaving the
 * mode only shows and hides the area.
 */
#include "controls/CannonInputController.h"

#include "controls/CannonInputControllerState.h"
#include "controls/ControlSeams.h"
#include "controls/TouchInputPad.h"
#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "state/GameState.h"

namespace Quorvel {

void CannonInputController::Awake() {
    Events().QV.SetTargetCannon.AddListener(this, &CannonInputController::SetTargetCannon);
}

void CannonInputController::SetTargetCannon(Engine::Ref<CannonGimmick> cannon) {
    State().Cannon = cannon;
    CannonControl().SetupCannon(cannon);
}

void CannonInputController::Initialize() {
    Engine::GameObject* area = CannonInputArea.Get();
    if (TouchInputPad* pad = area ? area->GetComponent<TouchInputPad>() : nullptr) {
        // The pad is tagged as the cannon's for the replay code before its press is connected.
        pad->Pad = EReplayPad::Cannon;
        pad->Down = [this](const Engine::PointerEventData&) { Fire(); };
    }
}

void CannonInputController::OnModeIn() {
    if (Engine::GameObject* area = CannonInputArea.Get()) area->SetActive(true);
}

void CannonInputController::OnModeOut() {
    if (Engine::GameObject* area = CannonInputArea.Get()) area->SetActive(false);
}

void CannonInputController::Fire() {
    CannonControl().FireCannon(State().Cannon);
}

CannonInputControllerState& CannonInputController::State() {
    return CurrentPart<CannonInputControllerState>();
}

}  // namespace Quorvel
