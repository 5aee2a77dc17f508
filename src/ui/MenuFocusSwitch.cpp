/*
 * Recomputes every frame whether the focus navigator is enabled, from the play view and the
 * current popup, and keeps no state of its own.
 */
#include "ui/MenuFocusSwitch.h"

#include "fx/ViewBuilderKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/UIFlow.h"
#include "ui/PopupManager.h"
#include "ui/PopupManagerState.h"
#include "ui/PopupParent.h"

namespace Quorvel {

void MenuFocusSwitch::Update() {
    Engine::FocusNavigator* focus = Engine::FocusNavigator::Of(Owner().GetScene().GetRuntime());
    if (!focus) return;
    const Engine::UIFlow& flow = Engine::UIFlow::Current();
    const PopupParent* popup = PopupManager::State().CurrentPopup.Get();
    // The flow must agree that the popup is shown, so a CurrentPopup that is set but hidden does
    // not pull focus from the stage.
    const bool popupShown = popup && popup->Owner().ActiveInHierarchy() && flow.IsPopupShown(popup->PopupName);
    focus->Enabled = MenusHaveFocus(flow.IsViewShown(PopupManager::PlayViewName), popupShown);
    focus->RingColor = ViewBuilderKit::Palette::Cyan;
}

void MenuFocusSwitch::OnDisable() {
    // With no further Update, a navigator switched off during a stage would otherwise stay off.
    if (Engine::FocusNavigator* focus = Engine::FocusNavigator::Of(Owner().GetScene().GetRuntime()))
        focus->Enabled = true;
}

}  // namespace Quorvel
