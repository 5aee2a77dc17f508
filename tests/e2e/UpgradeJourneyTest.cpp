// The upgrade screen as a player works it: an item levelled up from its
// detail popup for gold and copies, the popup's refusal once copies run
// short (the shop is offered instead), equipping and releasing it there, and
// an ability levelled until the gold runs out. The returning player's saves
// are written with the game's own save writer and read back from the files
// after a restart.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "app/JourneyDriver.h"
#include "data/AbilityPlayData.h"
#include "data/Currency.h"
#include "data/GameSettings.h"
#include "data/ItemPlayData.h"
#include "data/LastSelectedData.h"
#include "e2e/JourneySaves.h"
#include "platform/storage/SettingsStore.h"

using namespace Quorvel;

namespace {

template <class T, class K>
const T* Find(const std::vector<T>& list, K key, K T::*field) {
    const auto it = std::find_if(list.begin(), list.end(), [&](const T& e) { return e.*field == key; });
    return it == list.end() ? nullptr : &*it;
}

}  // namespace

TEST(E2EUpgrade, AnItemLevelsUpFromItsDetailPopupThenOffersTheShopAndIsEquippedForPlay) {
    Testing::JourneyDataDir dir;
    Testing::WriteReturningPlayer(dir.Path);
    // Enough for one level of the clock (250 gold and 2 copies), not for the next (700 gold and 3 copies).
    Testing::WriteSave(dir.Path, ESaveData::Currency, Currency{.Gold = 400, .Gem = 0});
    ItemPlayData clock{.Item = EItem::CLOCK, .Known = true, .Level = 1};
    clock.Count.Now = 3;
    Testing::WriteSave(dir.Path, ESaveData::Items, std::vector<ItemPlayData>{clock});
    std::ostringstream steps;
    {
        App::JourneyDriver driver({.DataDir = dir.Path, .Out = &steps});
        App::JourneyResult r = driver.Run(
            "until START 600\nwait 30\n"
            "tap Upgrade\nuntil Abilities 60\nwait 20\n"
            "tap Items\nwait 30\n"
            "tap InfoButton - CLOCK\nuntil ItemDetailPopup 60\nwait 20\n"
            "expect ( 3 / 2 )\n"
            "expect Next level: 250 gold and 2 copies\n"
            "expect-not GoToShopButton\n"
            "tap LevelUpButton\nwait 20\n"
            // Level 2: one copy and 150 gold left, the next level is out of reach.
            "expect ( 1 / 3 )\n"
            "expect-not LevelUpButton\n"
            "expect GoToShopButton\n"
            "tap Equip\nwait 10\n"
            "expect Unequip\n"
            "tap Unequip\nwait 10\n"
            "tap Equip\nwait 10\n"
            "tap CloseButton\nwait 30\n"
            "tap Back to lobby\nuntil START 60\nwait 30\n"
            "expect 150\n"
            "expect-not No item equipped\n"
            "restart\nuntil START 600\nwait 30\n"
            "expect-not No item equipped\n"
            "tap Upgrade\nuntil Abilities 60\nwait 20\n"
            "tap Items\nwait 30\n"
            "tap InfoButton - CLOCK\nuntil ItemDetailPopup 60\nwait 20\n"
            "expect ( 1 / 3 )\n"
            "expect Unequip\n"
            // The shop button sends the player to the shop.
            "tap GoToShopButton\nuntil Item chests 60\n");
        ASSERT_TRUE(r) << r.Describe() << "\n" << steps.str();
    }
    const auto purse = Testing::ReadSave<Currency>(dir.Path, ESaveData::Currency);
    ASSERT_TRUE(purse);
    EXPECT_EQ(purse->Gold, 150);
    const auto items = Testing::ReadSave<std::vector<ItemPlayData>>(dir.Path, ESaveData::Items);
    ASSERT_TRUE(items);
    const ItemPlayData* saved = Find(*items, EItem::CLOCK, &ItemPlayData::Item);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Level, 2);
    EXPECT_EQ(saved->Count.Now, 1);
    const Engine::SettingsStore settings(dir.Path / "settings.json");
    const auto last = GameSettings::GetJson<LastSelectedData>(GameSettings::Last, settings);
    ASSERT_TRUE(last);
    EXPECT_TRUE(last->ItemEquipped);
    EXPECT_EQ(last->Item, EItem::CLOCK);
}

TEST(E2EUpgrade, AnAbilityLevelsUpForGoldUntilTheGoldRunsShortAndTheToastSaysSo) {
    Testing::JourneyDataDir dir;
    Testing::WriteReturningPlayer(dir.Path);
    // The first level of the time limit costs 300 gold, the second 600.
    Testing::WriteSave(dir.Path, ESaveData::Currency, Currency{.Gold = 800, .Gem = 0});
    std::ostringstream steps;
    {
        App::JourneyDriver driver({.DataDir = dir.Path, .Out = &steps});
        App::JourneyResult r = driver.Run(
            "until START 600\nwait 30\n"
            "tap Upgrade\nuntil Abilities 60\nwait 30\n"
            "tap UpButton - TIMELIMIT\nwait 20\n"
            "expect 500\n"
            "tap UpButton - TIMELIMIT\nwait 10\n"
            "until LackOfCurrencyToast 30\n"
            "expect 500\n"
            "restart\nuntil START 600\nwait 30\n"
            "expect 500\n");
        ASSERT_TRUE(r) << r.Describe() << "\n" << steps.str();
    }
    const auto purse = Testing::ReadSave<Currency>(dir.Path, ESaveData::Currency);
    ASSERT_TRUE(purse);
    EXPECT_EQ(purse->Gold, 500);
    const auto abilities = Testing::ReadSave<std::vector<AbilityPlayData>>(dir.Path, ESaveData::Abilities);
    ASSERT_TRUE(abilities);
    const AbilityPlayData* timeLimit = Find(*abilities, EAbility::TIMELIMIT, &AbilityPlayData::Ability);
    ASSERT_TRUE(timeLimit);
    EXPECT_EQ(timeLimit->Level, 1);
}
