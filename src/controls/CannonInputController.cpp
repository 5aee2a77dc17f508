#include "controls/CannonInputController.h"

#include "controls/InputControllerHooks.h"
#include "controls/TouchInputPad.h"
#include "events/QVEvent.h"

namespace Quorvel {

void CannonInputController::Awake() {
    QVEvent::SetTargetCannon.AddListener(this, &CannonInputController::SetTargetCannon);
}

void CannonInputController::SetTargetCannon(Engine::Ref<CannonGimmick> cannon) {
    Cannon = cannon;
    InputControllerHooks::CallSetupCannon(cannon);
}

void CannonInputController::Initialize() {
    Engine::GameObject* area = CannonInputArea.Get();
    if (TouchInputPad* pad = area ? area->GetComponent<TouchInputPad>() : nullptr) {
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
    InputControllerHooks::CallFireCannon(Cannon);
}

}  // namespace Quorvel
