/*
 * Runs one cell of the item grid and works out what the cell and the detail popup show. A click
 * goes out as an event that reaches the listening cells, so the clicked one toggles and the one
 * selected before lets go. The selected cell is recorded in the shared ItemSlotElementState, where
 * the popup finds it. StateOf and DetailOf turn item data and player data into plain display
 * values without changing either, and Refresh stores the result in Cell.
 */
#include "progression/ItemSlotElement.h"

#include <algorithm>

#include "balance/DataLibrary.h"
#include "content/Library.h"
#include "content/ProgressionContent.h"
#include "data/PlayDataManager.h"
#include "events/AudioEvent.h"
#include "events/GameEvents.h"
#include "events/UIEvent.h"
#include "framework/TextFormats.h"
#include "progression/HyperManager.h"
#include "progression/ItemSkinLibrary.h"
#include "progression/ItemSlotElementState.h"
#include "state/GameState.h"
#include "types/EClip.h"
#include "ui/PopupManager.h"

namespace Quorvel {

namespace {
const ItemDataParent* DataOf(EItem item) {
    return Library::Has<ItemDataLibrary>() ? Library::ItemData().Get(item) : nullptr;
}

std::string Translate(const std::string& key) {
    return ProgressionContent::Translate(key);
}

void ReplaceAll(std::string& text, std::string_view from, const std::string& to) {
    // The search goes on behind the inserted text, so a value that itself contains `from` is not
    // replaced again and cannot cause an endless loop.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}
// Takes the text by value and returns it, so that calls can be nested to fill several slots.
std::string Fill(std::string text, std::string_view slot, const std::string& value) {
    ReplaceAll(text, slot, value);
    return text;
}
}  // namespace

void ItemSlotElement::Awake() {
    Events().UI.OnClickItemSlotButton.AddListener(
        this, [this](Engine::Ref<ItemSlotElement> clicked) { OnAnySlotClicked(clicked.Get()); });
    Events().UI.OnClickItemSlotReleaseButton.AddListener(this, [this] { Refresh(); });
    Events().UI.UpdateItemSlot.AddListener(this, [this] { Refresh(); });
}

void ItemSlotElement::OnEnable() {
    // The shared state has the last word: a cell that is not recorded there cannot come back
    // selected.
    if (State().SelectedItemSlot.Get() != this) isSelected = false;
    Refresh();
}

void ItemSlotElement::OnDisable() {
    isSelected = false;
}

void ItemSlotElement::OnClickItem() {
    // Raises the event instead of toggling here, because the cell selected before must hear of the
    // click too.
    Events().UI.OnClickItemSlotButton.Invoke(Engine::Ref<ItemSlotElement>(this));
}

// A click on the selected cell clears the selection, and a click on another cell moves it. Only
// the clicked cell writes the shared state; the one letting go changes just its own flag, so the
// order in which the cells hear the event does not matter.
void ItemSlotElement::OnAnySlotClicked(ItemSlotElement* clicked) {
    if (clicked == this) {
        isSelected = !isSelected;
        State().SelectedItemSlot = isSelected ? Engine::Ref<ItemSlotElement>(this) : Engine::Ref<ItemSlotElement>();
        Refresh();
    } else if (isSelected) {
        isSelected = false;
        Refresh();
    }
}

void ItemSlotElement::OnClickInfo() {
    // OnClickItem toggles, so calling it on a selected cell would clear the selection. It has to
    // come before ShowPopup, because the popup reads the selected cell when it is set up.
    if (!isSelected) OnClickItem();
    PopupManager::ShowPopup("ItemDetailPopup");
}

void ItemSlotElement::OnClickEquip() {
    // Raised before the player data changes, so its listeners cannot count on the new item being
    // equipped yet.
    Events().UI.OnClickItemSlotEquipButton.Invoke(SlotItem);
    PlayDataManager::EquipItem(SlotItem);
    Refresh();
}

void ItemSlotElement::OnClickRelease() {
    // Comes before the event, unlike in OnClickEquip, because every cell refreshes on that event
    // and must find the item already released.
    PlayDataManager::DeselectItem();
    Events().UI.OnClickItemSlotReleaseButton.Invoke();
    Refresh();
}

// Returns true when the request was sent, not when the level has risen; the level-up itself is
// left to the event's listeners. An empty reference gives false without a click sound or a toast.
bool ItemSlotElement::RequestLevelUp(const Engine::Ref<ItemSlotElement>& slot) {
    const ItemSlotElement* s = slot.Get();
    if (!s) return false;
    Events().Audio.PlayUI.Invoke(EClip::UI_ButtonClick);
    // Uses the flag that shows the popup's button, so the button and this check cannot disagree.
    // An unknown item, one at its top level and one short of gold or copies all end in the toast.
    if (!DetailOf(s->SlotItem).LevelUpShown) {
        PopupManager::ShowPopup("LackOfCurrencyToast");
        return false;
    }
    Events().UI.OnClickItemLevelUpButton.Invoke(slot);
    return true;
}

void ItemSlotElement::Refresh() {
    Cell = StateOf(SlotItem, isSelected);
}

ItemCellState ItemSlotElement::StateOf(EItem item, bool selected) {
    ItemCellState cell;
    cell.Selected = selected;
    const ItemDataParent* data = DataOf(item);
    const ItemPlayData* play = PlayDataManager::GetItemPlayData(item);
    // Without item data or player data the cell keeps its default values, apart from the
    // selection.
    if (!data || !play) return cell;
    cell.IconColor = play->Known ? Engine::Color::White() : Engine::Color(0.8f, 0.8f, 0.8f, 0.6f);
    cell.LevelText = play->Known ? "Lv." + TextFormats::ToItemLevelString(play->Level, data->MaxLevel) : "";
    cell.CounterText = TextFormats::ToItemCountString(play->Count.Now);
    // Needs and price belong to the level being bought: an item at level 3 asks for those of level
    // 4.
    const SellingPrice needs = data->GetCountNeeds(play->Level + 1);
    const SellingPrice price = data->GetPrice(play->Level + 1);
    switch (needs.State) {
        case ESellingState::Free:
        // There are no copies to collect for this step, so the bar is simply full for a known item
        // and empty for an unknown one.
        case ESellingState::Discontinued:
            cell.Progress = play->Known ? 1.0f : 0.0f;
            break;
        case ESellingState::OnSale:
            // The test for zero avoids a division by zero and counts a step that needs no copies
            // as complete. With 3 copies of 4 the result is 0.75.
            cell.Progress =
                needs.Amount > 0 ? static_cast<float>(play->Count.Now) / static_cast<float>(needs.Amount) : 1.0f;
            break;
        // Progress keeps the default of ItemCellState.
        case ESellingState::OutOfStock:
            break;
    }
    // Marks an item that can be levelled up now. Exact amounts are enough: with a price of 500 and
    // 4 copies needed, 500 gold and 4 copies show the badge, while 499 gold do not.
    cell.IssueBadgeShown = play->Known && needs.State == ESellingState::OnSale &&
                           price.State == ESellingState::OnSale && PlayDataManager::Gold() >= price.Amount &&
                           play->Count.Now >= needs.Amount;
    cell.EquipFrameShown = HyperManager::IsEquipped(item);
    cell.ReleaseInFront = cell.EquipFrameShown;
    cell.EquipInteractable = play->Known;
    return cell;
}

// Picks one of three cases: an unknown item offers only the shop, an item with neither copies nor
// price on sale counts as fully levelled, and any other shows the cost and gain of the next level.
// RequestLevelUp relies on LevelUpShown from here, so a change to these cases also changes what
// may be levelled up.
ItemDetailState ItemSlotElement::DetailOf(EItem item) {
    ItemDetailState detail;
    const ItemDataParent* data = DataOf(item);
    const ItemPlayData* play = PlayDataManager::GetItemPlayData(item);
    if (!data || !play) return detail;
    detail.CountText = TextFormats::ToItemCounterString(play->Count.Now);
    detail.LevelText = play->Known ? "Lv." + TextFormats::ToItemLevelString(play->Level, data->MaxLevel) : "";
    const SellingPrice needs = data->GetCountNeeds(play->Level + 1);
    const SellingPrice price = data->GetPrice(play->Level + 1);
    if (!play->Known) {
        detail.GoToShopShown = true;
    } else if (needs.State != ESellingState::OnSale && price.State != ESellingState::OnSale) {
        detail.Bar = 1.0f;
        detail.BarText = "MAX LEVEL";
    } else {
        // At least 1, so the division below is always defined, while the text still shows the real
        // amount. The clamp keeps 6 copies of 4 at a full bar, and the text then reads "( 6 / 4
        // )".
        const int needed = std::max(1, needs.Amount);
        detail.Bar = std::clamp(static_cast<float>(play->Count.Now) / static_cast<float>(needed), 0.0f, 1.0f);
        detail.BarText = "( " + std::to_string(play->Count.Now) + " / " + std::to_string(needs.Amount) + " )";
        // One flag drives both buttons, so exactly one of them shows in this case.
        const bool blocked = PlayDataManager::Gold() < price.Amount || play->Count.Now < needs.Amount;
        detail.PriceText =
            Fill(Fill(Translate("ITEM_LEVELUP_NEEDS"), "{0}", TextFormats::ToGroupedNumber(price.Amount)), "{1}",
                 std::to_string(needs.Amount));
        detail.ValueText = Fill(Fill(Translate("ITEM_VALUE_NEXT"), "{0}", data->GetValueString(play->Level)), "{1}",
                                data->GetValueString(play->Level + 1));
        detail.LevelUpShown = !blocked;
        detail.GoToShopShown = blocked;
    }
    // The next-level branch has normally filled this text already, so this mainly serves a fully
    // levelled item, which shows its present value alone.
    if (play->Known && detail.ValueText.empty())
        detail.ValueText = Fill(Translate("ITEM_VALUE_NOW"), "{0}", data->GetValueString(play->Level));
    if (play->Known) {
        const bool equipped = HyperManager::IsEquipped(item);
        detail.ReleaseShown = equipped;
        detail.EquipShown = !equipped;
    }
    // The keys come from the item's skin; an item without one uses the keys its name gives.
    ItemSkinData keys;
    keys.ItemEnum = item;
    keys.FillKeys();
    const ItemSkinData* skin = Library::Has<ItemSkinLibrary>() ? Library::ItemSkin().Get(item) : nullptr;
    // `keys` is a local of the whole function, so the pointer stays valid until the description is
    // built.
    if (!skin) skin = &keys;
    std::string description = "<color=yellow>" + Translate(skin->ItemInvokeConditionKey) + "</color><br><br>" +
                              Translate(skin->ItemDescriptionKey);
    // Runs on the joined text, so a "{0}" is filled in the invoke condition as well as in the
    // description. The value is that of the present level, not the next.
    ReplaceAll(description, "{0}", "<color=green>" + data->GetValueString(play->Level) + "</color>");
    detail.Description = std::move(description);
    return detail;
}

ItemSlotElementState& ItemSlotElement::State() {
    return CurrentPart<ItemSlotElementState>();
}

}  // namespace Quorvel
