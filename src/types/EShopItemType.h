#pragma once
// What a shop catalogue record sells.

#include <cstdint>

#include "types/EnumNames.h"

namespace Quorvel {

enum class EShopItemType : std::int32_t {
    Package = 0,
    RandomBox = 1,
    Cash = 2,
    Gold = 3,
};

QUORVEL_ENUM_NAMES(EShopItemType, {EShopItemType::Package, "Package"}, {EShopItemType::RandomBox, "RandomBox"},
                   {EShopItemType::Cash, "Cash"}, {EShopItemType::Gold, "Gold"});

}  // namespace Quorvel
