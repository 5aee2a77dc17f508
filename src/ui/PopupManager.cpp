/*
 * Keeps the registered popups by name and remembers the one shown last, so that code elsewhere and
 * the back key can show or hide it. Register fills the registry; ShowPopup looks a name up there,
 * asks the UI flow to show it and then records it as current. Popups opened straight through the
 * flow are recorded too, because PopupParent::OnEnable calls SetCurrent. All of this lives in
 * State(), so the static methods need no component; the component adds only the polling of the
 * back key.
 */
#include "ui/PopupManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/UIFlow.h"
#include "play/ResultHooks.h"
#include "state/GameState.h"
#include "ui/LastTutorialPopup.h"
#include "ui/LastTutorialPopupState.h"
#include "ui/PopupManagerState.h"
#include "ui/TutorialPopup.h"
#include "ui/TutorialPopupState.h"

namespace Quorvel {

void PopupManager::Register(const std::string& name, Engine::GameObject& popup) {
    // Registering a name again replaces its entry, and IsRegistered then answers false for the
    // earlier object because it compares addresses.
    State().registry[name] = Engine::Ref<Engine::GameObject>(&popup);
    Engine::UIFlow::Current().RegisterPopup(name, popup);
}

bool PopupManager::IsRegistered(std::string_view name, const Engine::GameObject& popup) {
    auto it = State().registry.find(name);
    return it != State().registry.end() && it->second.Get() == &popup;
}

Engine::GameObject* PopupManager::Find(std::string_view name) {
    auto it = State().registry.find(name);
    return it == State().registry.end() ? nullptr : it->second.Get();
}

void PopupManager::ShowPopup(std::string_view name) {
    Engine::GameObject* popup = Find(name);
    if (!popup) {
        Engine::Log::Warning("Popup", "no popup is registered as \"{}\"", name);
        return;
    }
    Engine::UIFlow::Current().ShowPopup(name);
    State().CurrentUIPopup = Engine::Ref<Engine::GameObject>(popup);
    State().CurrentPopup = Engine::Ref<PopupParent>(popup->GetComponent<PopupParent>());
}

void PopupManager::HidePopup(std::string_view name) {
    PopupParent* current = State().CurrentPopup.Get();
    // A popup that was replaced as current is not hidden here; PopupParent::Close handles that
    // case by asking the flow directly.
    if (!current || current->PopupName != name) return;
    Engine::UIFlow::Current().HidePopup(name);
    State().CurrentPopup = nullptr;
    State().CurrentUIPopup = nullptr;
}

void PopupManager::SetCurrent(PopupParent& popup) {
    State().CurrentPopup = Engine::Ref<PopupParent>(&popup);
    State().CurrentUIPopup = Engine::Ref<Engine::GameObject>(&popup.Owner());
}

void PopupManager::Awake() {
    if (!ClaimInstance(this)) return;
}

void PopupManager::OnDestroy() {
    if (Instance() != this) return;
}

void PopupManager::Update() {
    Engine::InputSystem* input = Engine::InputSystem::Of(Owner().GetScene().GetRuntime());
    if (input && input->BackReleased()) OnBackKey();
}

void PopupManager::OnBackKey() {
    Engine::UIFlow& flow = Engine::UIFlow::Current();
    // During a run the play controller owns the back key (pause and resume).
    if (flow.IsViewShown(PlayViewName)) return;
    // A tutorial is read to its end: the back key waits for it.
    if (TutorialPopup::State().IsTutorialPopupShowing || LastTutorialPopup::State().IsTutorialPopupShowing) return;
    // CurrentPopup may still point at a popup that was hidden through the flow alone, so it counts
    // only while its object is active and the flow shows it. A popup that refuses the back key
    // still uses up the press, and nothing behind it reacts.
    if (PopupParent* current = State().CurrentPopup.Get();
        current && current->Owner().ActiveInHierarchy() && flow.IsPopupShown(current->PopupName)) {
        if (current->ClosesOnBackKey()) current->CloseByBackKey();
        return;
    }
    // A menu view goes back to the lobby, as its back button does.
    for (std::string_view menu : MenuViewNames) {
        // A view in transition is passed over, so a second press while it is leaving does not send
        // the message again.
        if (flow.IsViewShown(menu) && !flow.IsTransitioning(menu)) {
            Engine::UIFlow::Send(BackToLobbyMessage);
            return;
        }
    }
    if (flow.IsViewShown(HomeViewName)) ShowPopup(QuitPopupName);
}

PopupManagerState& PopupManager::State() {
    return CurrentPart<PopupManagerState>();
}

}  // namespace Quorvel
