/*
 * Finds a tile's ribbon and buy button among its descendants and switches the ribbon by product
 * type. Awake fills the references, OnEnable and SetSkin both end in SetRibbon, and SetRibbon
 * reads ProductType, so that field has to be set before either of them runs.
 */
#include "shop/ShopProductElement.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Quorvel {

namespace {
// Searches depth first, a child before its own children, and returns the first match or null; the
// root itself is not tested.
Engine::GameObject* FindChild(Engine::Transform& root, std::string_view name) {
    for (Engine::Transform* child : root.Children()) {
        if (child->Owner().Name() == name) return &child->Owner();
        if (Engine::GameObject* deeper = FindChild(*child, name)) return deeper;
    }
    return nullptr;
}
}  // namespace

void ShopProductElement::Awake() {
    // A builder may hand both over; otherwise they are the children of the usual names.
    if (!Ribbon.Get()) {
        if (Engine::GameObject* ribbon = FindChild(GetTransform(), "Ribbon"))
            Ribbon = Engine::Ref<Engine::Image>(ribbon->GetComponent<Engine::Image>());
    }
    if (!Button.Get()) {
        if (Engine::GameObject* button = FindChild(GetTransform(), "UIButton"))
            Button = Engine::Ref<Engine::Button>(button->GetComponent<Engine::Button>());
    }
}

void ShopProductElement::OnEnable() {
    // Without skin data the ribbon keeps the state it was built with.
    if (SkinData) SetRibbon();
}

void ShopProductElement::SetRibbon() {
    Engine::Image* ribbon = Ribbon.Get();
    if (!ribbon) return;
    ribbon->Owner().SetActive(ProductType == EShopProductType::New || ProductType == EShopProductType::Special);
}

void ShopProductElement::SetSkin(const ShopItemSkinData& skin) {
    SkinData = skin;
    SetRibbon();
}

}  // namespace Quorvel
