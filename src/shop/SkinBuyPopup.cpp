/*
 * Fills the purchase popup from the selected ball skin and passes a Yes on to BallSkinStore.
 * Initialize connects the two buttons, Setup looks up the record and writes the texts, and BuySkin
 * then works on the record Setup stored. It is null when the library or the entry is absent, and
 * Yes then does nothing.
 */
#include "shop/SkinBuyPopup.h"

#include "ball/BallSkinLibrary.h"
#include "content/CurrencySkinLibrary.h"
#include "content/Library.h"
#include "content/ProgressionContent.h"
#include "data/PlayDataManager.h"
#include "events/GameEvents.h"
#include "events/PopupEvent.h"
#include "framework/TextFormats.h"
#include "fx/IconPainter.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/BallSkinStore.h"

namespace Quorvel {

void SkinBuyPopup::Initialize() {
    if (Engine::Button* yes = YesButton.Get()) yes->OnClick.AddListener(this, &SkinBuyPopup::BuySkin);
    if (Engine::Button* no = NoButton.Get()) no->OnClick.AddListener(this, &SkinBuyPopup::OnClickNo);
}

void SkinBuyPopup::Setup() {
    const EBallName ball = PlayDataManager::GetSelectedBallSkin(false);
    SkinData = Library::Has<BallSkinLibrary>() ? Library::BallSkin().Get(ball) : nullptr;
    if (!SkinData) {
        Engine::Log::Error("Shop", "SkinBuyPopup: ball skin {} has no record; nothing can be bought", EnumName(ball));
        return;
    }
    if (Engine::Text* name = SkinName.Get()) {
        std::string text = ProgressionContent::Translate(SkinData->NameKey);
        // Getting the key itself back counts as having no translation, so the skin's enum name is
        // shown instead of a raw key.
        name->SetText(text == SkinData->NameKey ? std::string(EnumName(ball)) : text);
    }
    // With no currency record the icon and the price colour are left alone, but the number is
    // still written.
    const CurrencySkinData* currency =
        Library::Has<CurrencySkinLibrary>() ? Library::CurrencySkin().Get(SkinData->Payment) : nullptr;
    if (Engine::Image* icon = CurrencyIcon.Get(); icon && currency) {
        icon->Sprite = IconPainter::Sprite(currency->PriceIcon);
        icon->Tint = Engine::Color::White();
    }
    if (Engine::Text* price = Price.Get()) {
        price->SetText(TextFormats::ToGroupedNumber(SkinData->Price));
        if (currency) price->Tint = currency->TextColor;
    }
}

void SkinBuyPopup::BuySkin() {
    if (!SkinData || !SkinData->IsBought()) return;
    // An outcome that settles the matter closes the popup, a shortfall included; the other two
    // leave it open.
    switch (BallSkinStore::BuySkin(SkinData->BallName)) {
        case ESkinBuyResult::Bought:
        case ESkinBuyResult::LackOfCurrency:
        case ESkinBuyResult::AlreadyOwned:
            Close();
            break;
        case ESkinBuyResult::NotForSale:
        case ESkinBuyResult::UnknownSkin:
            break;
    }
}

void SkinBuyPopup::OnHidden() {
    // Raised for Yes and No alike, so listeners can't take it as proof of a purchase.
    Events().Popup.OnCloseSkinBuyPopup.Invoke();
}

}  // namespace Quorvel
