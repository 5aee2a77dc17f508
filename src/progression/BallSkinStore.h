#pragma once
// Buying, browsing and unveiling ball skins against the player data. Every
// purchase is settled at once: the balance is checked, the currency spent,
// the skin unlocked and selected, the data saved, and only then is the result
// shown. A shortfall shows "LackOfCurrencyToast" and changes nothing.

#include <optional>
#include <string_view>

#include "ball/BallSkinData.h"
#include "types/EHave.h"

namespace Quorvel {

enum class ESkinBuyResult { Bought, LackOfCurrency, NotForSale, AlreadyOwned, UnknownSkin };

/// What the board under the floor camera shows for one skin.
struct BallSkinBoardState {
    EHave Have = EHave::None;
    bool PadlockShown = false;
    /// The padlock plays its opening animation (the skin was just unveiled).
    bool PadlockOpening = false;
    bool InfoIconShown = false;
    bool PriceTagShown = false;
    /// Gold or Gem when the price tag is shown.
    EPayment Currency = EPayment::Gold;
    /// The price formatted with thousands separators, when the price tag is shown.
    std::string PriceText;
    std::string NameKey;
};

class BallSkinStore {
public:
    static constexpr std::string_view LackOfCurrencyToast = "LackOfCurrencyToast";
    static constexpr std::string_view SkinBuyPopup = "SkinBuyPopup";
    static constexpr std::string_view HowToGetPopup = "HowToGetPopup";
    static constexpr std::string_view BallSkinGetPopup = "BallSkinGetPopup";

    /// Pays the skin's price in its currency and unlocks it (Ship), selects it and saves. A skin already
    /// unlocked is not charged again; an earned skin cannot be bought.
    static ESkinBuyResult BuySkin(EBallName ball);

    /// The buy button under the board: the popup it opens for `ball`, or none when the skin is already
    /// unlocked. Opens it through the popup manager.
    static std::optional<std::string_view> OnClickBuyButton(EBallName ball);

    /// The board for `ball` as the camera reaches it. A skin waiting to be unveiled (Ship) is recorded as
    /// owned and seen (Have) and the board plays the unlock.
    static BallSkinBoardState ShowBoard(EBallName ball);

    /// After the purchase popup closed on `ball`: a skin just bought (Ship) becomes Have, the board plays
    /// the unlock and the possession refresh is raised. Returns the board when that happened.
    static std::optional<BallSkinBoardState> OnCloseSkinBuyPopup(EBallName ball);
};

}  // namespace Quorvel
