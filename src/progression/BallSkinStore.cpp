/*
 * Sells ball skins and works out what the board shows for them, following the ownership state in
 * the player data: None while locked, Ship once unlocked but not unveiled, then Have. BuySkin pays
 * and unlocks; ShowBoard later makes the step from Ship to Have, either when called directly or
 * through OnCloseSkinBuyPopup.
 */
#include "progression/BallSkinStore.h"

#include "ball/BallSkinLibrary.h"
#include "content/Library.h"
#include "data/PlayDataManager.h"
#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "events/UIEvent.h"
#include "framework/TextFormats.h"
#include "platform/core/Log.h"
#include "ui/PopupManager.h"

namespace Quorvel {

namespace {
constexpr std::string_view Category = "BallSkin";

const BallSkinData* SkinOf(EBallName ball) {
    return Library::Has<BallSkinLibrary>() ? Library::BallSkin().Get(ball) : nullptr;
}
}  // namespace

ESkinBuyResult BallSkinStore::BuySkin(EBallName ball) {
    const BallSkinData* skin = SkinOf(ball);
    if (!skin) {
        Engine::Log::Error(Category, "BuySkin: ball skin {} has no record; nothing bought", static_cast<int>(ball));
        return ESkinBuyResult::UnknownSkin;
    }
    // Ownership is checked before sale status and price, so a repeat call charges nothing, even
    // for a skin still in Ship.
    if (PlayDataManager::HasBallSkin(ball) != EHave::None) return ESkinBuyResult::AlreadyOwned;
    if (!skin->IsBought()) return ESkinBuyResult::NotForSale;

    const bool gem = skin->Payment == EPayment::Gem;
    const int balance = gem ? PlayDataManager::Gem() : PlayDataManager::Gold();
    // A balance equal to the price is enough: 500 buys a skin priced 500, while 499 shows the
    // toast.
    if (balance < skin->Price) {
        PopupManager::ShowPopup(LackOfCurrencyToast);
        return ESkinBuyResult::LackOfCurrency;
    }
    if (gem) {
        PlayDataManager::UpdateGem(-skin->Price, false);
    } else {
        PlayDataManager::UpdateGold(-skin->Price, false);
    }
    PlayDataManager::UnlockBallSkin(ball);
    PlayDataManager::SelectSkin(ball);
    // Follows payment, unlock and selection so that the saved data holds all three; the counters
    // are told to refresh only afterwards.
    PlayDataManager::Save();
    if (gem) {
        Events().UI.UpdateGemUIStatus.Invoke();
    } else {
        Events().UI.UpdateGoldUIStatus.Invoke();
    }
    Engine::Log::Info(Category, "bought ball skin {} for {} {}", EnumName(ball), skin->Price, EnumName(skin->Payment));
    return ESkinBuyResult::Bought;
}

std::optional<std::string_view> BallSkinStore::OnClickBuyButton(EBallName ball) {
    if (PlayDataManager::HasBallSkin(ball) != EHave::None) return std::nullopt;
    const BallSkinData* skin = SkinOf(ball);
    // A skin without a record also gets the buy popup, since only a known earned skin leads to the
    // other.
    const std::string_view popup = (skin && skin->IsEarned()) ? HowToGetPopup : SkinBuyPopup;
    PopupManager::ShowPopup(popup);
    return popup;
}

BallSkinBoardState BallSkinStore::ShowBoard(EBallName ball) {
    BallSkinBoardState board;
    const BallSkinData* skin = SkinOf(ball);
    if (skin) board.NameKey = skin->NameKey;
    board.Have = PlayDataManager::HasBallSkin(ball);
    switch (board.Have) {
        case EHave::Have:
            break;
        case EHave::None:
            board.PadlockShown = true;
            if (skin && skin->IsBought()) {
                board.PriceTagShown = true;
                board.Currency = skin->Payment;
                board.PriceText = TextFormats::ToGroupedNumber(skin->Price);
            } else {
                board.InfoIconShown = true;
            }
            break;
        case EHave::Ship:
            board.PadlockShown = true;
            board.PadlockOpening = true;
            // Showing the board changes player data here. The opening plays only this once,
            // because the next call finds Have and shows no padlock.
            PlayDataManager::SetBallSkinAsHave(ball);
            board.Have = EHave::Have;
            break;
    }
    return board;
}

std::optional<BallSkinBoardState> BallSkinStore::OnCloseSkinBuyPopup(EBallName ball) {
    // Checked before ShowBoard, which turns Ship into Have; afterwards a fresh unveil could not be
    // told from an old one.
    if (PlayDataManager::HasBallSkin(ball) != EHave::Ship) return std::nullopt;
    BallSkinBoardState board = ShowBoard(ball);
    Events().QV.UpdateBallSkinPossession.Invoke();
    return board;
}

}  // namespace Quorvel
