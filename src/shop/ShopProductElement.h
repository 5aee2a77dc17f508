#pragma once
// One product tile of the shop page. When created it finds its ribbon (the
// child named "Ribbon") and its buy button (the child named "UIButton") unless
// its builder handed them over; when
// enabled with its skin data set, it shows the ribbon exactly for New and
// Special products.

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "shop/ShopItemData.h"
#include "shop/ShopItemSkinData.h"
#include "types/EShopProduct.h"
#include "types/EShopProductType.h"

namespace Quorvel::Engine {
class Button;
class Image;
}  // namespace Quorvel::Engine

namespace Quorvel {

class ShopProductElement : public Engine::Component {
public:
    std::optional<ShopItemSkinData> SkinData;
    /// What the tile sells and for how much (shown on its button).
    std::optional<ShopItemData> ItemData;
    EShopProduct ShopProduct = EShopProduct::ShopProduct1;
    EShopProductType ProductType = EShopProductType::Normal;
    Engine::Ref<Engine::Image> Ribbon;
    Engine::Ref<Engine::Button> Button;

    void Awake() override;
    void OnEnable() override;

    /// Shows the ribbon for New and Special products, hides it for Normal ones.
    void SetRibbon();
    /// Takes `skin` and sets the ribbon.
    void SetSkin(const ShopItemSkinData& skin);
};

}  // namespace Quorvel
