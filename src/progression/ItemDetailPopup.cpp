/*
 * Ties the popup's buttons and the refresh event to the item cell selected in the grid. Setup
 * paints the item's looks once and calls Refresh for its figures, and Refresh runs again on each
 * UpdateItemDetailPopup event. The popup stores no item of its own: the level-up, equip and
 * release handlers look up the selected cell in ItemSlotElement's shared state at the moment of
 * the click.
 */
#include "progression/ItemDetailPopup.h"

#include "events/AudioEvent.h"
#include "events/GameEvents.h"
#include "events/UIEvent.h"
#include "progression/ItemDetailPopupViewer.h"
#include "progression/ItemSlotElement.h"
#include "progression/ItemSlotElementState.h"
#include "types/EClip.h"

namespace Quorvel {

void ItemDetailPopup::Initialize() {
    // Removing the handler before adding it keeps a single registration per button if Initialize
    // runs again.
    const auto bind = [this](const Engine::Ref<Engine::Button>& ref, void (ItemDetailPopup::*handler)()) {
        if (Engine::Button* button = ref.Get()) {
            button->OnClick.RemoveListener(this, handler);
            button->OnClick.AddListener(this, handler);
        }
    };
    bind(LevelUpButton, &ItemDetailPopup::OnClickLevelUp);
    bind(GoToShopButton, &ItemDetailPopup::OnClickGoToShop);
    bind(EquipButton, &ItemDetailPopup::OnClickEquip);
    bind(ReleaseButton, &ItemDetailPopup::OnClickRelease);
    bind(CloseButton, &ItemDetailPopup::Close);
}

void ItemDetailPopup::Setup() {
    Events().UI.UpdateItemDetailPopup.RemoveListener(this, &ItemDetailPopup::Refresh);
    Events().UI.UpdateItemDetailPopup.AddListener(this, &ItemDetailPopup::Refresh);
    if (ItemDetailPopupViewer* viewer = Viewer.Get()) {
        if (const ItemSlotElement* slot = ItemSlotElement::State().SelectedItemSlot.Get())
            viewer->SetupItem(slot->SlotItem);
    }
    // Runs after SetupItem, which leaves the figures and the button choice untouched.
    Refresh();
}

void ItemDetailPopup::OnDisable() {
    Events().UI.UpdateItemDetailPopup.RemoveListener(this, &ItemDetailPopup::Refresh);
    PopupParent::OnDisable();
    // The level or the equipped item may have changed while the popup was open, so the cells and
    // the display are told to catch up.
    Events().UI.UpdateItemSlot.Invoke();
    Events().UI.UpdateItemDisplay.Invoke();
}

void ItemDetailPopup::Refresh() {
    ItemDetailPopupViewer* viewer = Viewer.Get();
    const ItemSlotElement* slot = ItemSlotElement::State().SelectedItemSlot.Get();
    if (viewer && slot) viewer->ShowValues(ItemSlotElement::DetailOf(slot->SlotItem));
}

void ItemDetailPopup::OnClickLevelUp() {
    ItemSlotElement::RequestLevelUp(ItemSlotElement::State().SelectedItemSlot);
}

void ItemDetailPopup::OnClickGoToShop() {
    Events().Audio.PlayUI.Invoke(EClip::UI_ButtonClick);
    Events().UI.OnClickGoToShop.Invoke();
    Close();
}

void ItemDetailPopup::OnClickEquip() {
    if (ItemSlotElement* slot = ItemSlotElement::State().SelectedItemSlot.Get()) slot->OnClickEquip();
    // Lets DetailOf choose again between the equip and the release button.
    Refresh();
}

void ItemDetailPopup::OnClickRelease() {
    if (ItemSlotElement* slot = ItemSlotElement::State().SelectedItemSlot.Get()) slot->OnClickRelease();
    Refresh();
}

}  // namespace Quorvel
