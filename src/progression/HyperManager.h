#pragma once
// The upgrade screen: the ability rows, the item grid with the equip flow,
// and the ball-skin floor. Initialize (first show) builds the rows and cells
// under AbilityRoot and ItemRoot; Setup (every show) takes the equipped item
// from the player data and refreshes the badges.
//
// While it lives it tells the player data which item a level-up press names.

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "framework/ManagerParent.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"
#include "progression/HyperManagerState.h"
#include "progression/ItemGridCustomLayout.h"
#include "types/EAbility.h"
#include "types/EItem.h"

namespace Quorvel {

class AbilitySlotElement;
class ItemSlotElement;
class BallSkinSelectorController;
class TabButton;

class HyperManager : public ManagerParent, public Engine::SingleInstance<HyperManager> {
public:
    /// What this class keeps for the life of the Runtime: a part of the GameState.
    static HyperManagerState& State();

    Engine::Ref<Engine::GameObject> AbilityRoot;
    Engine::Ref<Engine::GameObject> ItemRoot;
    Engine::Ref<BallSkinSelectorController> BallSkinSelector;
    Engine::Ref<TabButton> ItemTabButton;
    /// On the skins tab while a skin is unlocked but not yet seen.
    Engine::Ref<Engine::GameObject> SkinIssueBadge;
    ItemGridCustomLayout ItemSlotLayout;
    /// The item grid's normalised vertical scroll position (1 = top), moved towards a tapped cell's row.
    float ScrollPosition = 1.0f;
    std::vector<Engine::Ref<AbilitySlotElement>> AbilityRows;
    /// Builds the object of ability row `index` (its look) and returns its element; default: a bare object
    /// under AbilityRoot.
    std::function<AbilitySlotElement&(EAbility ability, int index)> MakeAbilityRow;
    /// Builds the object of item cell `index` at `localPosition` in the grid; default: a bare object under ItemRoot.
    std::function<ItemSlotElement&(EItem item, int index, Engine::Vec2 localPosition)> MakeItemCell;

    static bool IsEquipped(EItem item) { return State().EquippedItem.first && State().EquippedItem.second == item; }
    static const ItemSlotRow* EquippedItemRow();
    /// The lobby's item display: open this screen on its item tab.
    static void OnClickLobbyItemDisplay();

    /// The abilities in row order and the items in grid order.
    static std::vector<EAbility> AbilityOrder();
    static std::vector<EItem> ItemOrder();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

protected:
    void Initialize() override;
    void Setup() override;

private:
    void ScrollTo(const ItemSlotElement& slot);
    float scrollFrom = 1.0f;
    float scrollTo = 1.0f;
    float scrollFrac = 1.0f;
    bool isInstance = false;
    bool openItemTabOnShow = false;
};

}  // namespace Quorvel
