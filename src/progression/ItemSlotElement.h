#pragma once
// One item cell of the upgrade screen's grid: the item's icon, level and
// spare copies, the equip and release buttons, and selection (one cell at a
// time; tapping the selected cell again clears it).

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "types/EItem.h"

namespace Quorvel {

/// What the cell shows.
struct ItemCellState {
    Engine::Color IconColor = Engine::Color::White();
    std::string LevelText;
    std::string CounterText;
    float Progress = 0.0f;
    bool IssueBadgeShown = false;
    bool EquipFrameShown = false;
    /// The release button is in front (the item is equipped), else the equip button.
    bool ReleaseInFront = false;
    bool EquipInteractable = false;
    bool Selected = false;
};

/// What the item detail popup shows.
struct ItemDetailState {
    std::string CountText;
    std::string LevelText;
    float Bar = 0.0f;
    std::string BarText;
    bool LevelUpShown = false;
    bool GoToShopShown = false;
    bool EquipShown = false;
    bool ReleaseShown = false;
    std::string Description;
    /// What the next level costs ("1,200 gold and 3 copies"); empty for an item not owned or at its last level.
    std::string PriceText;
    /// The value now and at the next level, or only now at the last level; empty for an item not owned.
    std::string ValueText;
};

struct ItemSlotElementState;

class ItemSlotElement : public Engine::Component {
public:
    /// What this class keeps for the life of the Runtime: a part of the GameState.
    static ItemSlotElementState& State();

    EItem SlotItem = EItem::CLOCK;
    int Index = 0;
    ItemCellState Cell;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsSelected() const { return isSelected; }
    /// The cell itself: raises UIEvent.OnClickItemSlotButton; every cell updates its selection.
    void OnClickItem();
    /// Opens the item detail popup on this cell, selecting it first.
    void OnClickInfo();
    /// Equips this item (stored in the player data at once).
    void OnClickEquip();
    /// Releases the equipped item.
    void OnClickRelease();
    void Refresh();

    /// The detail popup's level-up button for `slot`: raises UIEvent.OnClickItemLevelUpButton (the player data
    /// levels the item up) only when the popup offers the level-up; otherwise shows "LackOfCurrencyToast" and
    /// changes nothing. True when the level-up was asked for.
    static bool RequestLevelUp(const Engine::Ref<ItemSlotElement>& slot);

    static ItemCellState StateOf(EItem item, bool selected);
    static ItemDetailState DetailOf(EItem item);

private:
    void OnAnySlotClicked(ItemSlotElement* clicked);
    bool isSelected = false;
};

}  // namespace Quorvel
