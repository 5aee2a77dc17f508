/*
 * Drives the upgrade screen through its click handlers and checks the result in the play data, the
 * drawn row or cell state and the popups asked for. OpenScreen builds the screen, then Row and
 * Cell find the element of one ability or item. Tests that change gold or ownership directly call
 * Refresh before they read the drawn fields. Item rows and the selection are reached through
 * static State() records, so the item tests open the screen first. The grid and tab tests need no
 * screen and build their own objects.
 */
#include <gtest/gtest.h>

#include "ProgressionFixture.h"
#include "balance/DataLibrary.h"
#include "content/Library.h"
#include "data/PlayDataManager.h"
#include "events/UIEvent.h"
#include "framework/TextFormats.h"
#include "progression/AbilitySlotElement.h"
#include "progression/HyperManager.h"
#include "progression/HyperManagerState.h"
#include "progression/HyperTabController.h"
#include "progression/ItemGridCustomLayout.h"
#include "progression/ItemSlotElement.h"
#include "progression/ItemSlotElementState.h"
#include "ui/TabButton.h"

namespace Quorvel {

TEST(ProgressionItemGridCustomLayout, CellsAndScrollTargets) {
    ItemGridCustomLayout grid;
    // Index 5 has to land one column right and one row down, which pins four cells to a row: 5 = 1
    // * 4 + 1. The y is negative because rows grow downwards from the top.
    const Engine::Vec2 p = grid.GetLocalPositionByIndex(5);
    EXPECT_FLOAT_EQ(p.x, grid.PaddingLeft + grid.CellSize.x + grid.Space.x);
    EXPECT_FLOAT_EQ(p.y, -(grid.PaddingTop + grid.CellSize.y + grid.Space.y));
    struct Case {
        int index, count;
        float target;
    };
    // Targets run from 1 at the top row to 0 at the bottom one. With 23 items in rows of four
    // there are six rows, so index 8 is in row 2 and gives 1 - 2/5 = 0.6, and index 21 is in row 5
    // and gives 0. Four items fill a single row, where there is no distance to divide by, and the
    // target stays 1.
    for (const Case c : {Case{21, 23, 0.0f}, Case{0, 23, 1.0f}, Case{8, 23, 0.6f}, Case{3, 4, 1.0f}}) {
        EXPECT_FLOAT_EQ(ItemGridCustomLayout::ScrollTargetOf(c.index, c.count), c.target) << c.index;
    }
}

class ProgressionUpgrade : public ProgressionFixture {
protected:
    // Runs the manager and then one frame before handing it out, so tests begin with a screen that
    // has been through a frame. The scene object holds the component; the caller only borrows it.
    HyperManager& OpenScreen() {
        Engine::GameObject& screen = runtime->GetScene().CreateObject("Hyper");
        auto& hyper = screen.AddComponent<HyperManager>();
        hyper.Run();
        runtime->RunFrame();
        return hyper;
    }
    // A missing ability is recorded as a failure but does not stop the test, so the first row is
    // returned to keep the reference valid. That needs at least one row in the list.
    AbilitySlotElement& Row(HyperManager& hyper, EAbility ability) {
        for (auto& row : hyper.AbilityRows) {
            if (row->Ability == ability) return *row.Get();
        }
        ADD_FAILURE() << "no row for " << EnumName(ability);
        return *hyper.AbilityRows.front().Get();
    }
    // Searches the static state rather than a manager passed in, so the screen must have been
    // opened. It falls back to the first cell in the same way as Row.
    ItemSlotElement& Cell(EItem item) {
        for (const ItemSlotRow& row : HyperManager::State().ListItemRows) {
            if (row.Item == item) return *row.Slot.Get();
        }
        ADD_FAILURE() << "no cell for " << EnumName(item);
        return *HyperManager::State().ListItemRows.front().Slot.Get();
    }
};

TEST_F(ProgressionUpgrade, AbilityLevelUpIsSettledAtOnceOrRefused) {
    HyperManager& hyper = OpenScreen();
    ASSERT_EQ(hyper.AbilityRows.size(), EnumEntries<EAbility>().size());
    const EAbility ability = EAbility::TIMELIMIT;
    const AbilityDataParent& data = *Library::AbilityData().Get(ability);
    AbilitySlotElement& row = Row(hyper, ability);
    const int level = PlayDataManager::GetAbilityPlayData(ability)->Level;
    // The price is looked up by the level being bought, not the one held, hence level + 1.
    const int price = data.GetPrice(level + 1).Amount;
    // Stops here if the step is free, since being one gold short would then mean a negative
    // balance.
    ASSERT_GT(price, 0);

    // Short by one: the toast, nothing spent.
    PlayDataManager::UpdateGold(price - 1, true);
    row.Refresh();
    EXPECT_FALSE(row.Row.ButtonOn);
    // Emptied just before the click, so that the popup check speaks of this click and not of an
    // earlier step.
    log.Clear();
    row.OnClickUpButton();
    EXPECT_TRUE(PopupRequested("LackOfCurrencyToast"));
    EXPECT_EQ(PlayDataManager::GetAbilityPlayData(ability)->Level, level);
    EXPECT_EQ(PlayDataManager::Gold(), price - 1);

    // The amount replaces the balance instead of adding to it: price + 7 is set over price - 1,
    // and paying the price leaves exactly 7.
    PlayDataManager::UpdateGold(price + 7, true);
    // The test does not refresh the row after raising the gold, so the click has to go by the
    // current balance and not by the ButtonOn checked earlier.
    row.OnClickUpButton();
    EXPECT_EQ(PlayDataManager::GetAbilityPlayData(ability)->Level, level + 1);
    EXPECT_EQ(PlayDataManager::Gold(), 7);
    EXPECT_EQ(row.GlowPlays, 1);
    EXPECT_EQ(row.Row.LevelText, TextFormats::ToAbilityLevelString(level + 1, data.MaxLevel));
    // Nothing is saved explicitly before the restart; the new level and the reduced gold must both
    // still be there afterwards.
    Restart();
    EXPECT_EQ(PlayDataManager::GetAbilityPlayData(ability)->Level, level + 1);
    EXPECT_EQ(PlayDataManager::Gold(), 7);
}

TEST_F(ProgressionUpgrade, AbilityAtTheLastLevelShowsMaxAndRefuses) {
    HyperManager& hyper = OpenScreen();
    const EAbility ability = EAbility::TIMELIMIT;
    const AbilityDataParent& data = *Library::AbilityData().Get(ability);
    // Written straight into the play data to reach the cap without buying every level.
    PlayDataManager::GetAbilityPlayData(ability)->Level = data.MaxLevel;
    // Plenty of gold, so that only the level cap can be the reason for the refusal.
    PlayDataManager::UpdateGold(1'000'000, true);
    AbilitySlotElement& row = Row(hyper, ability);
    row.Refresh();
    // At the cap there is no step to show: the current value is blank, arrow and price are hidden,
    // and the final value moves into Next.
    EXPECT_TRUE(row.Row.Current.empty());
    EXPECT_FALSE(row.Row.ArrowShown);
    EXPECT_FALSE(row.Row.PriceShown);
    EXPECT_EQ(row.Row.Next, data.GetValueString(data.MaxLevel));
    log.Clear();
    // Called directly instead of through the button, because the returned reason is checked along
    // with the toast.
    EXPECT_EQ(row.LevelUp(), EAbilityLevelUp::MaxLevel);
    EXPECT_TRUE(PopupRequested("MaxLevelToast"));
    EXPECT_EQ(PlayDataManager::Gold(), 1'000'000);
}

TEST_F(ProgressionUpgrade, EquipAndReleaseFromTheCellAndTheStoredChoice) {
    OpenScreen();
    ASSERT_EQ(HyperManager::State().ListItemRows.size(), EnumEntries<EItem>().size());
    // The grid is in grade order.
    for (std::size_t i = 1; i < HyperManager::State().ListItemRows.size(); ++i) {
        // Neighbours are compared as numbers, and equal grades may follow each other in either
        // order.
        EXPECT_LE(static_cast<int>(Library::ItemData().Get(HyperManager::State().ListItemRows[i - 1].Item)->Grade),
                  static_cast<int>(Library::ItemData().Get(HyperManager::State().ListItemRows[i].Item)->Grade));
    }
    const EItem item = HyperManager::State().ListItemRows[2].Item;
    ItemSlotElement& cell = Cell(item);
    EXPECT_FALSE(cell.Cell.EquipInteractable);  // not owned yet
    PlayDataManager::AddItem(item);
    // Owning the item changes the play data only; the refresh carries it into the cell's equip
    // button.
    cell.Refresh();
    EXPECT_TRUE(cell.Cell.EquipInteractable);

    cell.OnClickEquip();
    EXPECT_TRUE(HyperManager::IsEquipped(item));
    EXPECT_EQ(HyperManager::EquippedItemRow()->Item, item);
    EXPECT_TRUE(cell.Cell.EquipFrameShown);
    // The first half of the pair tells whether a choice is stored, the second which item it is.
    // After a release only the first half is checked.
    EXPECT_EQ(PlayDataManager::LastItem(), std::make_pair(true, item));

    cell.OnClickRelease();
    EXPECT_EQ(HyperManager::EquippedItemRow(), nullptr);
    EXPECT_FALSE(cell.Cell.EquipFrameShown);
    EXPECT_FALSE(PlayDataManager::LastItem().first);

    // Equipped once more so that there is a stored choice for the restart to carry over.
    cell.OnClickEquip();
    Restart();
    EXPECT_EQ(PlayDataManager::LastItem(), std::make_pair(true, item));
}

TEST_F(ProgressionUpgrade, SelectionIsOneCellAtATime) {
    OpenScreen();
    ItemSlotElement& a = *HyperManager::State().ListItemRows[0].Slot.Get();
    ItemSlotElement& b = *HyperManager::State().ListItemRows[1].Slot.Get();
    a.OnClickItem();
    EXPECT_TRUE(a.IsSelected());
    EXPECT_EQ(ItemSlotElement::State().SelectedItemSlot.Get(), &a);
    // Selecting b has to clear a as well, since both share the one SelectedItemSlot.
    b.OnClickItem();
    EXPECT_FALSE(a.IsSelected());
    EXPECT_TRUE(b.IsSelected());
    // A second click on the selected cell toggles it off and leaves the shared reference null.
    b.OnClickItem();
    EXPECT_FALSE(b.IsSelected());
    EXPECT_EQ(ItemSlotElement::State().SelectedItemSlot.Get(), nullptr);
}

TEST_F(ProgressionUpgrade, ItemDetailOffersTheLevelUpOnlyWhenAffordable) {
    OpenScreen();
    const EItem item = EItem::CLOCK;
    const ItemDataParent& data = *Library::ItemData().Get(item);
    ItemSlotElement& cell = Cell(item);
    const Engine::Ref<ItemSlotElement> slot(&cell);

    // The detail is worked out from the item alone. While it is not owned, only the way to the
    // shop is offered.
    ItemDetailState unknown = ItemSlotElement::DetailOf(item);
    EXPECT_TRUE(unknown.GoToShopShown);
    EXPECT_FALSE(unknown.LevelUpShown);
    EXPECT_FALSE(unknown.EquipShown);

    PlayDataManager::AddItem(item);
    const int needed = data.GetCountNeeds(2).Amount;
    const int price = data.GetPrice(2).Amount;
    // The AddItem above made the item owned at level 1 and does not count towards the next level.
    // These further copies fill the bar to needed / needed.
    for (int i = 0; i < needed; ++i) PlayDataManager::AddItem(item);
    // The copies suffice and the gold is one short, so gold alone holds the level-up back.
    PlayDataManager::UpdateGold(price - 1, true);
    const ItemDetailState poor = ItemSlotElement::DetailOf(item);
    EXPECT_EQ(poor.BarText, "( " + std::to_string(needed) + " / " + std::to_string(needed) + " )");
    EXPECT_FALSE(poor.LevelUpShown);
    EXPECT_TRUE(poor.GoToShopShown);
    EXPECT_TRUE(poor.EquipShown);
    log.Clear();
    EXPECT_FALSE(ItemSlotElement::RequestLevelUp(slot));
    EXPECT_TRUE(PopupRequested("LackOfCurrencyToast"));
    EXPECT_EQ(PlayDataManager::GetItemPlayData(item)->Level, 1);

    // Exactly the price is enough. Afterwards both gold and copies stand at 0, as the step uses up
    // each in full.
    PlayDataManager::UpdateGold(price, true);
    cell.Refresh();
    EXPECT_TRUE(cell.Cell.IssueBadgeShown);
    EXPECT_TRUE(ItemSlotElement::DetailOf(item).LevelUpShown);
    EXPECT_TRUE(ItemSlotElement::RequestLevelUp(slot));
    EXPECT_EQ(PlayDataManager::GetItemPlayData(item)->Level, 2);
    EXPECT_EQ(PlayDataManager::Gold(), 0);
    EXPECT_EQ(PlayDataManager::GetItemPlayData(item)->Count.Now, 0);

    // With gold and copies at 0 the shop would otherwise be offered; at the last level neither
    // button is.
    PlayDataManager::GetItemPlayData(item)->Level = data.MaxLevel;
    const ItemDetailState max = ItemSlotElement::DetailOf(item);
    EXPECT_EQ(max.BarText, "MAX LEVEL");
    EXPECT_FALSE(max.LevelUpShown);
    EXPECT_FALSE(max.GoToShopShown);
}

TEST_F(ProgressionUpgrade, TabClickShowsItsViewAndIsRememberedForTheNextShow) {
    Engine::Scene& scene = runtime->GetScene();
    Engine::GameObject& root = scene.CreateObject("Tabs");
    // Kept inactive until TabGroups is filled, so that the first show already finds both tabs and
    // their views.
    root.SetActive(false);
    auto& tabs = root.AddComponent<HyperTabController>();
    Engine::GameObject& abilityView = scene.CreateObject("AbilityView", &root.GetTransform());
    Engine::GameObject& itemView = scene.CreateObject("ItemView", &root.GetTransform());
    auto& abilityTab = scene.CreateObject("AbilityTab", &root.GetTransform()).AddComponent<TabButton>();
    auto& itemTab = scene.CreateObject("ItemTab", &root.GetTransform()).AddComponent<TabButton>();
    tabs.TabGroups = {
        {EUpgradable::Ability, Engine::Ref<TabButton>(&abilityTab), Engine::Ref<Engine::GameObject>(&abilityView)},
        {EUpgradable::Item, Engine::Ref<TabButton>(&itemTab), Engine::Ref<Engine::GameObject>(&itemView)}};
    root.SetActive(true);
    EXPECT_TRUE(abilityView.ActiveSelf());
    EXPECT_FALSE(itemView.ActiveSelf());

    itemTab.Click();
    EXPECT_FALSE(abilityView.ActiveSelf());
    EXPECT_TRUE(itemView.ActiveSelf());
    EXPECT_EQ(tabs.FirstDisplay, EUpgradable::Item);
    // Hiding and showing again must bring back the view held in FirstDisplay, not the ability view
    // that came first.
    root.SetActive(false);
    root.SetActive(true);
    EXPECT_TRUE(itemView.ActiveSelf());
}

}  // namespace Quorvel
