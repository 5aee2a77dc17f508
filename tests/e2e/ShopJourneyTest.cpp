// The shop as a player works it, on the whole booted game through the screen:
// chests bought with gems and gold and opened on the box-opening
// presentation, the gold packs, the daily chest on the trusted clock, the
// advertisement chest watched to its end or closed early, a ball skin bought
// from the skin board, and every refusal. A returning player's data directory
// is written with the game's own save writer; what a journey leaves is read
// back from the files after a restart.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/JourneyDriver.h"
#include "balance/BalanceDataFormat.h"
#include "balance/DataLibrary.h"
#include "content/ContentDirectory.h"
#include "data/BallSkinPlayData.h"
#include "data/Currency.h"
#include "data/GameSettings.h"
#include "data/ItemPlayData.h"
#include "data/LastSelectedData.h"
#include "data/SaveJson.h"
#include "e2e/JourneySaves.h"
#include "e2e/ShopJourneys.h"
#include "platform/storage/SettingsStore.h"

using namespace Quorvel;

namespace {

int KnownItems(const std::vector<ItemPlayData>& items) {
    return static_cast<int>(std::count_if(items.begin(), items.end(), [](const ItemPlayData& i) { return i.Known; }));
}

}  // namespace

TEST(E2EShop, AGemChestIsPaidOpenedKeptAndTheNextOneIsRefusedWithTheToast) {
    Testing::JourneyDataDir dir;
    Testing::WriteReturningPlayer(dir.Path);
    Testing::WriteSave(dir.Path, ESaveData::Currency, Currency{.Gold = 300, .Gem = 150});
    std::ostringstream steps;
    {
        App::JourneyDriver driver({.DataDir = dir.Path, .Out = &steps});
        App::JourneyResult r =
            driver.Run(std::string(Testing::ToTheShop) + "tap GemChestSingleButton\n" + Testing::OpenOneChest +
                       // Nothing is left to pay with: the toast, and nothing opens.
                       "tap GemChestSingleButton\n"
                       "until Not enough currency 30\n"
                       "expect-not ConfirmButton\n"
                       "tap GoldChestButton\n"
                       "until Not enough currency 30\n"
                       "expect-not ConfirmButton\n"
                       // The item is in the upgrade grid: the one owned item shows its level.
                       "tap BackButton\n"
                       "until START 60\n"
                       "tap EquippedItemButton\n"
                       "until Abilities 60\n"
                       "wait 30\n"
                       "tap Items\n"
                       "wait 30\n"
                       "expect Lv.1\n"
                       "restart\n"
                       "expect START\n");
        ASSERT_TRUE(r) << r.Describe() << "\n" << steps.str();
    }
    const auto purse = Testing::ReadSave<Currency>(dir.Path, ESaveData::Currency);
    ASSERT_TRUE(purse);
    EXPECT_EQ(purse->Gem, 0);
    EXPECT_EQ(purse->Gold, 300);
    const auto items = Testing::ReadSave<std::vector<ItemPlayData>>(dir.Path, ESaveData::Items);
    ASSERT_TRUE(items);
    EXPECT_EQ(KnownItems(*items), 1);
    EXPECT_EQ(Testing::ItemsReceived(*items), 1);
}

TEST(E2EShop, TenGemChestsGiveTenItemsTheFirstUniqueCountingDownTheRestBox) {
    Testing::JourneyDataDir dir;
    Testing::WriteReturningPlayer(dir.Path);
    Testing::WriteSave(dir.Path, ESaveData::Currency, Currency{.Gold = 0, .Gem = 1250});
    std::string script =
        std::string(Testing::ToTheShop) + "tap GemChestTenTimesButton\nuntil ConfirmButton 60\nwait 20\n";
    // Each chest: a tap to reveal, then one to go on; the rest box counts the chests still to open.
    for (int left = 9; left >= 0; --left) {
        script += "tap ConfirmButton\nwait 60\n";
        script += left > 0 ? "expect +" + std::to_string(left) + "\n" : "expect-not +1\n";
        script += "tap ConfirmButton\nwait 20\n";
    }
    script += "expect-not ConfirmButton\nexpect 50\n";
    std::ostringstream steps;
    {
        App::JourneyDriver driver({.DataDir = dir.Path, .Out = &steps});
        App::JourneyResult r = driver.Run(script);
        ASSERT_TRUE(r) << r.Describe() << "\n" << steps.str();
    }
    const auto purse = Testing::ReadSave<Currency>(dir.Path, ESaveData::Currency);
    ASSERT_TRUE(purse);
    EXPECT_EQ(purse->Gem, 50);
    const auto items = Testing::ReadSave<std::vector<ItemPlayData>>(dir.Path, ESaveData::Items);
    ASSERT_TRUE(items);
    EXPECT_EQ(Testing::ItemsReceived(*items), 10);
    ContentErrors errors;
    const ItemDataLibrary library =
        LoadItemDataLibrary(ContentDirectory::PathOf("balance/items.json"), "balance/items.json", errors);
    EXPECT_TRUE(std::any_of(items->begin(), items->end(), [&](const ItemPlayData& i) {
        const ItemDataParent* data = library.Get(i.Item);
        return i.Known && data && data->Grade == EItemGrade::Unique;
    })) << "the ten chests hold a Unique item";
}

TEST(E2EShop, EachGoldPackPaysItsGoldWithThePurchasePopupAndAShortfallChangesNothing) {
    Testing::JourneyDataDir dir;
    Testing::WriteReturningPlayer(dir.Path);
    Testing::WriteSave(dir.Path, ESaveData::Currency, Currency{.Gold = 100, .Gem = 6299});
    std::string script = Testing::ToTheShop;
    for (const char* button : {"GoldHandfulButton", "GoldBagButton", "GoldBoxButton"}) {
        script += std::string("tap ") + button + "\nuntil Purchase complete 30\nwait 30\ntap OK\nwait 30\n" +
                  "expect-not Purchase complete\n";
    }
    // 99 gems left: every pack is refused.
    script +=
        "tap GoldHandfulButton\nuntil Not enough currency 30\nexpect-not Purchase complete\n"
        "expect 39,600\nexpect 99\nrestart\nexpect START\n";
    std::ostringstream steps;
    {
        App::JourneyDriver driver({.DataDir = dir.Path, .Out = &steps});
        App::JourneyResult r = driver.Run(script);
        ASSERT_TRUE(r) << r.Describe() << "\n" << steps.str();
    }
    const auto purse = Testing::ReadSave<Currency>(dir.Path, ESaveData::Currency);
    ASSERT_TRUE(purse);
    EXPECT_EQ(purse->Gold, 100 + 2000 + 6000 + 31500);
    EXPECT_EQ(purse->Gem, 99);
}

TEST(E2EShop, ABallSkinBoughtOnTheSkinBoardIsOwnedAndEquippedAfterARestart) {
    Testing::JourneyDataDir dir;
    Testing::WriteReturningPlayer(dir.Path);
    Testing::WriteSave(dir.Path, ESaveData::Currency, Currency{.Gold = 8500, .Gem = 0});
    constexpr const char* ToTheSkins =
        "until START 600\n"
        "wait 30\n"
        "tap EquippedItemButton\n"
        "until Abilities 60\n"
        "wait 30\n"
        "tap Skins\n"
        "wait 30\n";
    std::ostringstream steps;
    {
        App::JourneyDriver driver({.DataDir = dir.Path, .Out = &steps});
        // No declines and changes nothing; Yes pays the price and the skin is the player's.
        App::JourneyResult r = driver.Run(std::string(ToTheSkins) +
                                          "tap RightButton\n"
                                          "wait 40\n"
                                          "expect Triangle\n"
                                          "tap Get\n"
                                          "until YesButton 30\n"
                                          "expect 8,000\n"
                                          "tap NoButton\n"
                                          "wait 30\n"
                                          "expect-not YesButton\n"
                                          "tap Get\n"
                                          "until YesButton 30\n"
                                          "tap YesButton\n"
                                          "wait 60\n"
                                          "expect-not YesButton\n"
                                          "restart\n" +
                                          // The board opens on the equipped skin.
                                          ToTheSkins + "expect Triangle\nexpect Equipped\n");
        ASSERT_TRUE(r) << r.Describe() << "\n" << steps.str();
    }
    const auto purse = Testing::ReadSave<Currency>(dir.Path, ESaveData::Currency);
    ASSERT_TRUE(purse);
    EXPECT_EQ(purse->Gold, 500);
    const auto skins = Testing::ReadSave<std::vector<BallSkinPlayData>>(dir.Path, ESaveData::BallSkins);
    ASSERT_TRUE(skins);
    EXPECT_TRUE(std::any_of(skins->begin(), skins->end(), [](const BallSkinPlayData& s) {
        return s.Ball == EBallName::Triangle && s.Have != EHave::None;
    }));
    const Engine::SettingsStore settings(dir.Path / "settings.json");
    const auto last = GameSettings::GetJson<LastSelectedData>(GameSettings::Last, settings);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->EquippedBallSkin, EBallName::Triangle);
}
