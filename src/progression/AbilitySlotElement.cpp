/*
 * Computes what an ability row shows and carries out its level-up. A click is sent out as a UI
 * event carrying the row; every row listens, and only the one that was named calls LevelUp. After
 * a purchase LevelUp raises UpdateAbilitySlot, which makes all listening rows rebuild their state
 * through StateOf, because the spent currency can change what the others can afford.
 */
#include "progression/AbilitySlotElement.h"

#include "balance/DataLibrary.h"
#include "content/Library.h"
#include "data/PlayDataManager.h"
#include "events/AudioEvent.h"
#include "events/GameEvents.h"
#include "events/UIEvent.h"
#include "framework/TextFormats.h"
#include "types/EClip.h"
#include "ui/PopupManager.h"

namespace Quorvel {

namespace {
// Gives null while no ability library is installed, and callers treat that like a missing ability.
const AbilityDataParent* DataOf(EAbility ability) {
    return Library::Has<AbilityDataLibrary>() ? Library::AbilityData().Get(ability) : nullptr;
}
}  // namespace

void AbilitySlotElement::Awake() {
    Events().UI.OnClickAbilitySlotButton.AddListener(this, [this](Engine::Ref<AbilitySlotElement> row) {
        if (row.Get() == this) LevelUp();
    });
    Events().UI.UpdateAbilitySlot.AddListener(this, [this] { Refresh(); });
}

void AbilitySlotElement::OnEnable() {
    Refresh();
}

void AbilitySlotElement::OnClickUpButton() {
    Events().UI.OnClickAbilitySlotButton.Invoke(Engine::Ref<AbilitySlotElement>(this));
}

AbilityRowState AbilitySlotElement::StateOf(const AbilityDataParent& data, const AbilityPlayData& play) {
    AbilityRowState row;
    // The price belongs to the level being bought: at level 3 this asks for the price of level 4.
    const SellingPrice price = data.GetPrice(play.Level + 1);
    row.State = price.State;
    row.Currency = data.Currency();
    row.LevelText = TextFormats::ToAbilityLevelString(play.Level, data.MaxLevel);
    if (play.Level < data.MaxLevel) {
        row.Current = data.GetValueString(play.Level);
        row.Next = data.GetValueString(play.Level + 1);
    } else {
        // At the maximum level the final value goes into Next and Current stays empty, which also
        // hides the arrow below.
        row.Next = data.GetValueString(play.Level);
    }
    row.ArrowShown = !row.Current.empty();
    if (price.State == ESellingState::OnSale) {
        if (row.Currency == EPayment::Gold) {
            row.ButtonOn = PlayDataManager::Gold() >= price.Amount;
        } else if (row.Currency == EPayment::Gem) {
            row.ButtonOn = PlayDataManager::Gem() >= price.Amount;
        } else {
            // A currency other than gold or gems leaves the price, icon and affordable look at
            // their hidden defaults.
            return row;
        }
        row.PriceShown = true;
        row.PriceText = TextFormats::ToGroupedNumber(price.Amount);
        row.CurrencyIconShown = true;
    } else if (price.State == ESellingState::Discontinued) {
        row.PriceShown = false;
        row.ButtonOn = false;
        row.CurrencyIconShown = false;
    }
    return row;
}

// When either source is missing, Row keeps its previous content.
void AbilitySlotElement::Refresh() {
    const AbilityDataParent* data = DataOf(Ability);
    const AbilityPlayData* play = PlayDataManager::GetAbilityPlayData(Ability);
    if (!data || !play) return;
    Row = StateOf(*data, *play);
}

EAbilityLevelUp AbilitySlotElement::LevelUp() {
    const AbilityDataParent* data = DataOf(Ability);
    AbilityPlayData* play = PlayDataManager::GetAbilityPlayData(Ability);
    if (!data || !play) return EAbilityLevelUp::Unknown;
    const SellingPrice price = data->GetPrice(play->Level + 1);
    // Only a price that is on sale or free lets the level rise; any other state is answered as the
    // maximum level. This stops the level from passing the last one sold.
    if (price.State != ESellingState::OnSale && price.State != ESellingState::Free) {
        PopupManager::ShowPopup("MaxLevelToast");
        return EAbilityLevelUp::MaxLevel;
    }
    // A free level costs 0, so any balance of zero or more passes the check below.
    const int cost = price.State == ESellingState::Free ? 0 : price.Amount;
    const EPayment currency = data->Currency();
    const bool gold = currency == EPayment::Gold;
    const bool affordable =
        (gold && PlayDataManager::Gold() >= cost) || (currency == EPayment::Gem && PlayDataManager::Gem() >= cost);
    if (!affordable) {
        PopupManager::ShowPopup("LackOfCurrencyToast");
        return EAbilityLevelUp::LackOfCurrency;
    }
    // The price was read before this line; reading it afterwards would charge for the level after
    // the one bought.
    ++play->Level;
    PlayDataManager::UpdateAbility();
    if (gold) {
        PlayDataManager::UpdateGold(-cost, false);
        // The else branch can only mean gems, since the affordability check has already turned
        // away every other currency.
        Events().UI.UpdateGoldUIStatus.Invoke();
    } else {
        PlayDataManager::UpdateGem(-cost, false);
        Events().UI.UpdateGemUIStatus.Invoke();
    }
    PlayDataManager::Save();
    // Raised after the balance, the level and the save are settled, so the rows refresh from final
    // values.
    Events().UI.UpdateAbilitySlot.Invoke();
    Events().Audio.PlayUI.Invoke(EClip::UI_AbilityUpgrade);
    ++GlowPlays;
    return EAbilityLevelUp::LeveledUp;
}

}  // namespace Quorvel
