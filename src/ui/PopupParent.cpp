#include "ui/PopupParent.h"

#include "events/AudioEvent.h"
#include "events/GameEvents.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/UIFlow.h"
#include "ui/PopupManager.h"

namespace Quorvel {

void PopupParent::Awake() {
    if (!PopupManager::IsRegistered(PopupName, Owner())) {
        Engine::Log::Error("Popup", "popup \"{}\" on object \"{}\" is not registered with the UI flow", PopupName,
                           Owner().Name());
    }
}

void PopupParent::OnEnable() {
    hiding = false;
    if (!isInitialized) {
        Initialize();
        isInitialized = true;
    }
    Setup();
    PopupManager::SetCurrent(*this);
    OnPopupInStart();
}

void PopupParent::Update() {
    if (hiding) return;
    if (!Engine::UIFlow::Current().IsPopupShown(PopupName)) {
        hiding = true;
        OnPopupOutStart();
    }
}

void PopupParent::OnDisable() {
    // Only a hide by the flow counts as closing; a scene being torn down does not.
    if (!hiding) return;
    hiding = false;
    if (DestroyOnHide) isInitialized = false;
    OnHidden();
}

void PopupParent::OnPopupInStart() {
    Events().Audio.PlayUI.Invoke(EClip::UI_PopupAppear);
}

void PopupParent::OnPopupOutStart() {
    Events().Audio.PlayUI.Invoke(EClip::UI_PopupDisappear);
}

void PopupParent::Close() {
    PopupManager::HidePopup(PopupName);
    // Shown another way than the last ShowPopup: hide it directly.
    if (Engine::UIFlow::Current().IsPopupShown(PopupName)) Engine::UIFlow::Current().HidePopup(PopupName);
}

}  // namespace Quorvel
