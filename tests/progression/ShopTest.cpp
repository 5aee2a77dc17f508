// The shop's purchases settled against the player data: every offer at its
// exact price and one short of it, what survives a restart, the
// advertisement chest's results and the cool-down's countdown text.

#include <gtest/gtest.h>

#include <string>

#include "ProgressionFixture.h"
#include "ads/AdsManager.h"
#include "data/PlayDataManager.h"
#include "data/PlayDataManagerState.h"
#include "events/GameEvents.h"
#include "events/QuestEvent.h"
#include "events/ShopEvent.h"
#include "platform/services/FakeRewardedAdService.h"
#include "platform/services/ServicesSystem.h"
#include "platform/ui/UISystem.h"
#include "shop/AdBoxTimeElement.h"
#include "shop/ShopManager.h"

namespace Quorvel {

namespace {

int ItemsReceived() {
    int n = 0;
    for (const ItemPlayData& i : PlayDataManager::State().ListItems) n += i.Known ? 1 + i.Count.Cum : 0;
    return n;
}

}  // namespace

class ShopPurchase : public ProgressionFixture {
protected:
    ShopManager& Shop() {
        if (!shop) {
            // The manager answers the UI flow's bindings of its view.
            if (!Engine::UISystem::Of(*runtime)) runtime->AddSystem<Engine::UISystem>();
            shop = &runtime->GetScene().CreateObject("ShopManager").AddComponent<ShopManager>();
            runtime->RunFrame();
            shop->Run();  // as when the shop's view shows
        }
        return *shop;
    }
    void Restart() {
        shop = nullptr;
        ProgressionFixture::Restart();
    }

    ShopManager* shop = nullptr;
};

TEST_F(ShopPurchase, EveryOfferIsPaidAtItsExactPriceSavedAtOnceAndRefusedOneShort) {
    struct Offer {
        const char* name;
        void (ShopManager::*buy)();
        bool gemPriced;
        int price;
        int items;
        int goldGained;
    };
    const Offer offers[] = {
        {"gem chest", &ShopManager::OnClickGemChestButton, true, 150, 1, 0},
        {"ten gem chests", &ShopManager::OnClickGemChestTenButton, true, 1200, 10, 0},
        {"gold chest", &ShopManager::OnClickGoldChestButton, false, 1500, 1, 0},
        {"gold handful", &ShopManager::OnClickGoldHandfulButton, true, 200, 0, 2000},
        {"gold bag", &ShopManager::OnClickGoldBagButton, true, 1000, 0, 6000},
        {"gold box", &ShopManager::OnClickGoldBoxButton, true, 5000, 0, 31500},
    };
    for (const Offer& offer : offers) {
        SCOPED_TRACE(offer.name);
        const int itemsBefore = ItemsReceived();
        int opened = 0;
        Events().Quest.OnOpenItemBox.AddListener(store, [&opened] { ++opened; });

        // One short: the toast, and nothing changes.
        PlayDataManager::UpdateGold(offer.gemPriced ? 0 : offer.price - 1, true);
        PlayDataManager::UpdateGem(offer.gemPriced ? offer.price - 1 : 0, true);
        log.Clear();
        (Shop().*offer.buy)();
        EXPECT_TRUE(PopupRequested(ShopManager::LackOfCurrencyToast));
        EXPECT_EQ(PlayDataManager::Gold() + PlayDataManager::Gem(), offer.price - 1);
        EXPECT_EQ(ItemsReceived(), itemsBefore);
        EXPECT_EQ(opened, 0);

        // Exactly the price: it is spent to 0, the yield is added, and a restart finds it so.
        PlayDataManager::UpdateGold(offer.gemPriced ? 0 : offer.price, true);
        PlayDataManager::UpdateGem(offer.gemPriced ? offer.price : 0, true);
        log.Clear();
        (Shop().*offer.buy)();
        EXPECT_FALSE(PopupRequested(ShopManager::LackOfCurrencyToast));
        EXPECT_EQ(opened, offer.items > 0 ? 1 : 0) << "one chest opening per purchase";
        Events().Quest.OnOpenItemBox.RemoveListeners(store);
        Restart();
        EXPECT_EQ(PlayDataManager::Gold(), offer.goldGained);
        EXPECT_EQ(PlayDataManager::Gem(), 0);
        EXPECT_EQ(ItemsReceived(), itemsBefore + offer.items);
    }
}

TEST_F(ShopPurchase, AnAdWatchedToTheEndPaysOneItemOnTheNextFrameAndASkippedOneNothing) {
    auto service = std::make_unique<Engine::FakeRewardedAdService>();
    Engine::FakeRewardedAdService& ads = *service;
    ads.Behaviour().loadSeconds = 0.1;
    ads.Behaviour().watchSeconds = 0.5;
    runtime->AddSystem<Engine::ServicesSystem>(std::move(service));
    runtime->GetScene().CreateObject("AdsManager").AddComponent<AdsManager>();
    ShopManager& shop = Shop();
    int successes = 0;
    Events().Shop.OnSuccessWatchAd.AddListener(store, [&successes] { ++successes; });
    const auto loaded = [this] {
        for (int i = 0; i < 120 && !AdsManager::IsAdsReady(); ++i) runtime->RunFrame();
        return AdsManager::IsAdsReady();
    };

    // Pressed twice before the advertisement ends: one advertisement, one item.
    ASSERT_TRUE(loaded());
    shop.OnClickAdChestButton();
    shop.OnClickAdChestButton();
    for (int i = 0; i < 90; ++i) runtime->RunFrame();
    EXPECT_EQ(ads.ShowRequests(), 1);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(ItemsReceived(), 1);
    EXPECT_NE(PlayDataManager::GetLastAdWatchDateTime(), Engine::DateTime::MinValue());

    // Closed before the end: nothing is paid and the chest is not ready. The next load finds nothing.
    ASSERT_TRUE(loaded());
    ads.Behaviour().userWatchesToEnd = false;
    ads.Behaviour().loadSucceeds = false;
    shop.OnClickAdChestButton();
    for (int i = 0; i < 90; ++i) runtime->RunFrame();
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(ItemsReceived(), 1);
    EXPECT_FALSE(shop.IsAdBoxReady);

    // Nothing loaded: the toast instead of an advertisement.
    ASSERT_FALSE(AdsManager::IsAdsReady());
    log.Clear();
    shop.OnClickAdChestButton();
    EXPECT_TRUE(PopupRequested(ShopManager::NoMoreAdsToast));
    EXPECT_EQ(ads.ShowRequests(), 2);
    Events().Shop.OnSuccessWatchAd.RemoveListeners(store);
}

TEST(ShopAdBoxTimeElement, TheCoolDownShowsMinutesAndSecondsAndNeverANegativeTime) {
    struct Case {
        Engine::TimeSpan rest;
        const char* text;
    };
    for (const Case c : {Case{Engine::TimeSpan(0, 0, 1), "00:01"}, Case{Engine::TimeSpan(0, 4, 59), "04:59"},
                         Case{Engine::TimeSpan(0, 0, 0), "00:00"}, Case{Engine::TimeSpan(0, 0, -3), "00:00"},
                         Case{Engine::TimeSpan(1, 2, 3), "02:03"}}) {
        EXPECT_EQ(AdBoxTimeElement::FormatRest(c.rest), c.text);
    }
}

}  // namespace Quorvel
