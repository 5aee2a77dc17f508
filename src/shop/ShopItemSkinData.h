#pragma once
// How a shop product is named on its tile: its key and the localization key of its name.

#include <string>

#include "types/EShopItemType.h"

namespace Quorvel {

struct ShopItemSkinData {
    EShopItemType Type = EShopItemType::RandomBox;
    std::string ShopItemKey;
    std::string ShopItemNameKey;
};

}  // namespace Quorvel
