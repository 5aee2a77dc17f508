#include "progression/HyperManager.h"

#include <algorithm>

#include "balance/DataLibrary.h"
#include "content/Library.h"
#include "data/PlayDataHooks.h"
#include "data/PlayDataManager.h"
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
#include "progression/ItemSlotElement.h"
#include "ui/TabButton.h"

namespace Quorvel {

const ItemSlotRow* HyperManager::EquippedItemRow() {
    if (!EquippedItem.first) return nullptr;
    for (const ItemSlotRow& row : ListItemRows) {
        if (row.Item == EquippedItem.second) return &row;
    }
    return nullptr;
}

void HyperManager::OnClickLobbyItemDisplay() {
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
    for (const auto& e : EnumEntries<EItem>()) order.push_back(e.value);
    // Grade order first; within a grade the item order holds.
    ChestDraw::SortByGradeOrder(order);
    return order;
}

void HyperManager::Awake() {
    if (!ClaimInstance(this)) return;
    isInstance = true;
    // One-shot: the lobby's item display asks for the item tab once the screen has shown.
    OnShowFinishAction.AddListener(this, [this] {
        if (!openItemTabOnShow) return;
        openItemTabOnShow = false;
        UIEvent::OnClickUpgradableTabButton.Invoke(ItemTabButton);
    });
    PlayDataHooks::ItemOfSlot = [](const Engine::Ref<ItemSlotElement>& slot) -> std::optional<EItem> {
        if (const ItemSlotElement* s = slot.Get()) return s->SlotItem;
        return std::nullopt;
    };
}

void HyperManager::OnDestroy() {
    if (!isInstance) return;
    PlayDataHooks::ItemOfSlot = nullptr;
    ListItemRows.clear();
}

void HyperManager::Initialize() {
    UIEvent::OnClickItemSlotButton.AddListener(this, [this](Engine::Ref<ItemSlotElement> slot) {
        if (const ItemSlotElement* s = slot.Get()) ScrollTo(*s);
    });
    UIEvent::OnClickItemSlotEquipButton.AddListener(this, [](EItem item) {
        EquippedItem = {true, item};
        UIEvent::UpdateItemDisplay.Invoke();
        UIEvent::UpdateItemSlot.Invoke();
    });
    UIEvent::OnClickItemSlotReleaseButton.AddListener(this, [] {
        EquippedItem.first = false;
        UIEvent::UpdateItemDisplay.Invoke();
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
        element->Ability = abilities[k];
        element->Refresh();
        AbilityRows.emplace_back(element);
    }

    Engine::Transform* itemParent = ItemRoot.Get() ? &ItemRoot->GetTransform() : &GetTransform();
    ListItemRows.clear();
    const std::vector<EItem> items = ItemOrder();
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
        ListItemRows.push_back({items[k], static_cast<int>(k), Engine::Ref<ItemSlotElement>(&slot)});
    }
}

void HyperManager::Setup() {
    EquippedItem = PlayDataManager::LastItem();
    if (BallSkinSelectorController* selector = BallSkinSelector.Get()) {
        selector->WakeUp();
        selector->Setup(static_cast<int>(PlayDataManager::GetSelectedBallSkin(false)));
    }
    UIEvent::UpdateItemSlot.Invoke();
    QVEvent::UpdateBallSkinPossession.Invoke();
    QVEvent::UpdateIfItemIsFull.Invoke();
}

void HyperManager::ScrollTo(const ItemSlotElement& slot) {
    scrollFrom = ScrollPosition;
    scrollTo = ItemGridCustomLayout::ScrollTargetOf(slot.Index, static_cast<int>(ListItemRows.size()),
                                                    ItemSlotLayout.GridColumns);
    scrollFrac = 0.0f;
}

void HyperManager::Update() {
    if (scrollFrac >= 1.0f) return;
    scrollFrac = std::min(1.0f, scrollFrac + Engine::Time::DeltaTime() / 0.2f);
    // Eased with flat ends.
    const float t = scrollFrac * scrollFrac * (3.0f - 2.0f * scrollFrac);
    ScrollPosition = scrollFrom + (scrollTo - scrollFrom) * t;
}

}  // namespace Quorvel
