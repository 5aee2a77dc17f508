/*
 * Stores the clicked drag direction, then repaints the buttons through a shared event that each
 * one listens to from Awake.
 */
#include "controls/InputDirectionButton.h"

#include "controls/TouchInputManager.h"
#include "events/GameEvents.h"
#include "events/UIEvent.h"

namespace Quorvel {

void InputDirectionButton::Awake() {
    button = Engine::Ref<Engine::Button>(GetComponent<Engine::Button>());
    if (Engine::Button* b = button.Get()) b->OnClick.AddListener(this, &InputDirectionButton::Click);
    Events().UI.OnClickHyperInputDirectionButton.AddListener(this, &InputDirectionButton::Refresh);
}

void InputDirectionButton::Click() {
    // The choice must be stored before the event goes out, because Refresh reads it back through
    // IsFlipped.
    TouchInputManager::SetDirection(Reverse);
    Events().UI.OnClickHyperInputDirectionButton.Invoke();
}

void InputDirectionButton::Refresh() {
    if (Engine::Image* icon = Icon.Get()) {
        icon->Tint = TouchInputManager::IsFlipped() == Reverse ? SelectedColor : UnselectedColor;
    }
}

}  // namespace Quorvel
