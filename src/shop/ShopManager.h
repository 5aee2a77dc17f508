#pragma once
// The shop view's controller. Every purchase is settled at once against the
// player data: the balance is checked, the currency spent and the items or
// gold added, everything saved, and only then is the result shown (chests
// through the box-opening presentation, gold packs through
// "BuyCurrencyPopup"). A shortfall shows "LackOfCurrencyToast" and changes
// nothing; a chest whose draw finds no item (content without an item of the
// drawn grade) is logged and charges nothing.
//
// Offers, with fixed prices and yields:
//   gem chest          150 gems     1 item from the GEM rates
//   ten gem chests    1200 gems     1 Unique item, then 9 from the GEM10 rates
//   gold chest        1500 gold     1 item from the GOLD rates
//   daily chest       free, once a trusted local day after 3 finished runs (DAILY rates)
//   ad chest          one rewarded advertisement watched to its end, then a cool-down (AD rates)
//   gold handful / bag / box   200 / 1000 / 5000 gems for 2000 / 6000 / 31500 gold
//
// The manager object stays active while the view is hidden, so the timers of
// the daily and advertisement chests keep the shop button's badge in the lobby
// up to date: the badge shows while either chest is ready.
//
// Run (binding "ShopManager.Run") initializes once and sets up on every show;
// "ShopManager.OnShowFinish" runs OnShowFinishAction.

#include <optional>
#include <string>
#include <string_view>

#include "framework/ManagerParent.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Singleton.h"
#include "types/EChest.h"
#include "types/EItem.h"
#include "types/EItemGrade.h"
#include "types/RewardedAdResult.h"

namespace Quorvel::Engine {
class Button;
class ScrollView;
class Text;
}  // namespace Quorvel::Engine

namespace Quorvel {

class AdBoxTimeElement;
class AdTimerController;
class DailyBoxTimeElement;
class DailyTimerController;
class ItemBoxResultController;

class ShopManager : public ManagerParent, public Engine::SingleInstance<ShopManager> {
public:
    static constexpr std::string_view RunBinding = "ShopManager.Run";
    static constexpr std::string_view ShowFinishBinding = "ShopManager.OnShowFinish";
    static constexpr std::string_view LackOfCurrencyToast = "LackOfCurrencyToast";
    static constexpr std::string_view NoMoreAdsToast = "NoMoreAdsToast";
    static constexpr std::string_view RandomBoxRatioPopup = "RandomBoxRatioPopup";
    static constexpr std::string_view BuyCurrencyPopup = "BuyCurrencyPopup";

    static constexpr int GemChestPrice = 150;
    static constexpr int GemChestTenPrice = 1200;
    static constexpr int GemChestTenCount = 10;
    static constexpr int GoldChestPrice = 1500;
    struct GoldPack {
        int Gems;
        int Gold;
    };
    static constexpr GoldPack GoldHandful{200, 2000};
    static constexpr GoldPack GoldBag{1000, 6000};
    static constexpr GoldPack GoldBox{5000, 31500};
    /// Where the chests are on the page (vertical normalized position of FullScroll).
    static constexpr float ChestScrollPosition = 0.3333333f;

    // Readiness of the free chests, as their timers announce it.
    bool IsAdBoxReady = false;
    bool IsDailyBoxReady = false;
    bool HasIssue() const { return IsAdBoxReady || IsDailyBoxReady; }
    /// A finished advertisement waiting to be rewarded on the next frame.
    bool IsSuccessWatchAd = false;

    Engine::Ref<Engine::Button> GemChestSingleButton;
    Engine::Ref<Engine::Button> GemChestTenTimesButton;
    Engine::Ref<Engine::Button> GoldChestButton;
    Engine::Ref<Engine::Button> DailyChestButton;
    Engine::Ref<Engine::Button> AdChestButton;
    Engine::Ref<Engine::Button> GoldHandfulButton;
    Engine::Ref<Engine::Button> GoldBagButton;
    Engine::Ref<Engine::Button> GoldBoxButton;
    Engine::Ref<Engine::Button> RandomBoxInfoButton;
    Engine::Ref<ItemBoxResultController> GachaController;
    Engine::Ref<Quorvel::AdTimerController> AdTimerController;
    Engine::Ref<AdBoxTimeElement> AdChestButtonHandler;
    Engine::Ref<Quorvel::DailyTimerController> DailyTimerController;
    Engine::Ref<DailyBoxTimeElement> DailyChestButtonHandler;
    /// The page's own gold and gem counters (the lobby's are hidden while the shop shows).
    Engine::Ref<Engine::Text> GoldText;
    Engine::Ref<Engine::Text> GemText;
    /// The vertical scroll view holding the whole page.
    Engine::Ref<Engine::ScrollView> FullScroll;
    /// Pictures of the gold packs in the purchase popup (icon names).
    std::string GoldHandfulSprite = "Coin";
    std::string GoldBagSprite = "CoinStack";
    std::string GoldBoxSprite = "Ingot";

    /// An item of `grade`, uniformly among the item data of that grade; none (logged) when there is none.
    static std::optional<EItem> RandomItemByGrade(EItemGrade grade);

    void OnClickGemChestButton();
    void OnClickGemChestTenButton();
    void OnClickGoldChestButton();
    void OnClickDailyChestButton();
    void OnClickAdChestButton();
    void OnClickGoldHandfulButton() { BuyGoldPack(GoldHandful, GoldHandfulSprite); }
    void OnClickGoldBagButton() { BuyGoldPack(GoldBag, GoldBagSprite); }
    void OnClickGoldBoxButton() { BuyGoldPack(GoldBox, GoldBoxSprite); }
    void OnAdResult(RewardedAdResult result, const std::string& message);
    void OnSuccessWatchAd();
    void OnFailedWatchAd();
    void OnSkippedWatchAd();
    void OnAdLoadingStatusChanged(bool isLoaded);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

protected:
    void Initialize() override;
    void Setup() override;

private:
    void BuyGoldPack(GoldPack pack, const std::string& picture);
    void OnSetAdBoxReady(bool ready);
    void OnSetDailyBoxReady(bool ready);
    void CheckShopButtonIssue();
    void ShowGold();
    void ShowGem();
    void OnClickGoToShop();
    void Slide();
    Engine::Routine Sliding();

    Engine::RoutineHandle sliding;
};

}  // namespace Quorvel
