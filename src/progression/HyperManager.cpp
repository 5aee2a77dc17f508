/*
 * Runs the upgrade screen around two shared values, the equipped item and the list of item rows.
 * Awake claims the single instance and installs the slot lookup, Initialize subscribes to the UI
 * events and builds the rows and cells, and Setup loads the last item before raising the update
 * events. Equip and release presses change the shared state first and raise their events after it.
 * A tap on a cell sets a scroll target that Update then approaches frame by frame.
 */
#include "progression/HyperManager.h"

#include <algorithm>

#include "balance/DataLibrary.h"
#include "content/Library.h"
#include "data/PlayDataManager.h"
#include "data/PlayDataSeams.h"
#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "events/UIEvent.h"
#include "events/UIFlowMessage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "progression/AbilitySlotElement.h"
#include "progression/BallSkinSelectorController.h"
#include "progression/ChestDraw.h"
#include "progression/HyperManagerState.h"
#include "progression/ItemSlotElement.h"
#include "state/GameState.h"
#include "ui/TabButton.h"

namespace Quorvel {

const ItemSlotRow* HyperManager::EquippedItemRow() {
    // The flag decides, not the item: second still names an item (CLOCK by default) when nothing
    // is equipped.
    if (!State().EquippedItem.first) return nullptr;
    for (const ItemSlotRow& row : State().ListItemRows) {
        if (row.Item == State().EquippedItem.second) return &row;
    }
    return nullptr;
}

void HyperManager::OnClickLobbyItemDisplay() {
    // The request is left as a flag because the tab can only be switched once the screen is up;
    // without a live instance only the flow message goes out.
    if (HyperManager* self = Instance()) self->openItemTabOnShow = true;
    SendUIFlowMessage(UIFlowMessage::ToHyper);
}

std::vector<EAbility> HyperManager::AbilityOrder() {
    std::vector<EAbility> order;
    for (const auto& e : EnumEntries<EAbility>()) order.push_back(e.value);
    return order;
}

std::vector<EItem> HyperManager::ItemOrder() {
    std::vector<EItem> order;
    // The list starts in enum entry order, which is the order that holds within a grade.
    for (const auto& e : EnumEntries<EItem>()) order.push_back(e.value);
    // Grade order first; within a grade the item order holds.
    ChestDraw::SortByGradeOrder(order);
    return order;
}

void HyperManager::Awake() {
    // A duplicate leaves here with isInstance false, so its OnDestroy touches neither the seam nor
    // the rows of the real instance.
    if (!ClaimInstance(this)) return;
    isInstance = true;
    // One-shot: the lobby's item display asks for the item tab once the screen has shown.
    OnShowFinishAction.AddListener(this, [this] {
        if (!openItemTabOnShow) return;
        // Cleared before the event goes out, so a later ordinary show keeps the tab the player
        // left.
        openItemTabOnShow = false;
        Events().UI.OnClickUpgradableTabButton.Invoke(ItemTabButton);
    });
    // The player data asks which item a pressed level-up button belongs to.
    struct SlotItems final : IUpgradeSlots {
        std::optional<EItem> ItemOfSlot(const Engine::Ref<ItemSlotElement>& slot) override {
            if (const ItemSlotElement* s = slot.Get()) return s->SlotItem;
            return std::nullopt;
        }
    };
    InstallSeam<IUpgradeSlots>(std::make_unique<SlotItems>());
}

void HyperManager::OnDestroy() {
    if (!isInstance) return;
    UninstallSeam<IUpgradeSlots>();
    // The state outlives this screen, so the rows must not keep pointing at its cells.
    State().ListItemRows.clear();
}

void HyperManager::Initialize() {
    Events().UI.OnClickItemSlotButton.AddListener(this, [this](Engine::Ref<ItemSlotElement> slot) {
        if (const ItemSlotElement* s = slot.Get()) ScrollTo(*s);
    });
    Events().UI.OnClickItemSlotEquipButton.AddListener(this, [](EItem item) {
        // Set before the events, so that listeners asking IsEquipped get the new answer.
        State().EquippedItem = {true, item};
        Events().UI.UpdateItemDisplay.Invoke();
        Events().UI.UpdateItemSlot.Invoke();
    });
    Events().QV.UpdateBallSkinPossession.AddListener(this, [this] {
        if (Engine::GameObject* badge = SkinIssueBadge.Get()) badge->SetActive(PlayDataManager::HasUnveiledSkin());
    });
    // The detail popup's shop button: copies and gold are sold in the shop.
    Events().UI.OnClickGoToShop.AddListener(this, [] { SendUIFlowMessage(UIFlowMessage::ToShop); });
    Events().UI.OnClickItemSlotReleaseButton.AddListener(this, [] {
        // Only the flag is cleared; the item stays in second and must not be read without it.
        State().EquippedItem.first = false;
        Events().UI.UpdateItemDisplay.Invoke();
    });

    Engine::Scene& scene = Owner().GetScene();
    Engine::Transform* abilityParent = AbilityRoot.Get() ? &AbilityRoot->GetTransform() : &GetTransform();
    AbilityRows.clear();
    const std::vector<EAbility> abilities = AbilityOrder();
    for (std::size_t k = 0; k < abilities.size(); ++k) {
        AbilitySlotElement* element = nullptr;
        if (MakeAbilityRow) {
            element = &MakeAbilityRow(abilities[k], static_cast<int>(k));
        } else {
            element = &scene.CreateObject("AbilitySlot - " + std::string(EnumName(abilities[k])), abilityParent)
                           .AddComponent<AbilitySlotElement>();
        }
        // Set for both ways of building, since a maker need not fill it in, and before Refresh,
        // which runs on the finished element.
        element->Ability = abilities[k];
        element->Refresh();
        AbilityRows.emplace_back(element);
    }

    Engine::Transform* itemParent = ItemRoot.Get() ? &ItemRoot->GetTransform() : &GetTransform();
    State().ListItemRows.clear();
    const std::vector<EItem> items = ItemOrder();
    // Rounds up to whole rows: 10 items in 4 columns give (10 + 3) / 4 = 3. The max keeps a column
    // count of zero from dividing by zero.
    ItemSlotLayout.GridRows =
        (static_cast<int>(items.size()) + ItemSlotLayout.GridColumns - 1) / std::max(1, ItemSlotLayout.GridColumns);
    for (std::size_t k = 0; k < items.size(); ++k) {
        const Engine::Vec2 at = ItemSlotLayout.GetLocalPositionByIndex(static_cast<int>(k));
        ItemSlotElement* made = nullptr;
        if (MakeItemCell) {
            made = &MakeItemCell(items[k], static_cast<int>(k), at);
        } else {
            Engine::GameObject& cell = scene.CreateObject("ItemSlot - " + std::string(EnumName(items[k])), itemParent);
            cell.GetTransform().SetLocalPosition({at.x, at.y, 0.0f});
            made = &cell.AddComponent<ItemSlotElement>();
        }
        ItemSlotElement& slot = *made;
        slot.SlotItem = items[k];
        slot.Index = static_cast<int>(k);
        slot.Refresh();
        State().ListItemRows.push_back({items[k], static_cast<int>(k), Engine::Ref<ItemSlotElement>(&slot)});
    }
}

void HyperManager::Setup() {
    // Loaded before the events below, so listeners see the saved item rather than the one from the
    // previous show.
    State().EquippedItem = PlayDataManager::LastItem();
    if (BallSkinSelectorController* selector = BallSkinSelector.Get()) {
        selector->WakeUp();
        selector->Setup(static_cast<int>(PlayDataManager::GetSelectedBallSkin(false)));
    }
    Events().UI.UpdateItemSlot.Invoke();
    Events().QV.UpdateBallSkinPossession.Invoke();
    Events().QV.UpdateIfItemIsFull.Invoke();
}

void HyperManager::ScrollTo(const ItemSlotElement& slot) {
    // Starts from the present position, so a tap during a running scroll continues from there
    // without a jump.
    scrollFrom = ScrollPosition;
    scrollTo = ItemGridCustomLayout::ScrollTargetOf(slot.Index, static_cast<int>(State().ListItemRows.size()),
                                                    ItemSlotLayout.GridColumns);
    scrollFrac = 0.0f;
}

void HyperManager::Update() {
    // A fraction of 1 means idle, which is also the initial value; ScrollTo restarts the motion by
    // setting it to 0.
    if (scrollFrac >= 1.0f) return;
    // The whole scroll takes 0.2 seconds, whatever the distance. A quarter of the way through, t
    // is 0.0625 * 2.5 = 0.156; at half time it is exactly 0.5.
    scrollFrac = std::min(1.0f, scrollFrac + Engine::Time::DeltaTime() / 0.2f);
    // Eased with flat ends.
    const float t = scrollFrac * scrollFrac * (3.0f - 2.0f * scrollFrac);
    ScrollPosition = scrollFrom + (scrollTo - scrollFrom) * t;
}

HyperManagerState& HyperManager::State() {
    return CurrentPart<HyperManagerState>();
}

}  // namespace Quorvel
