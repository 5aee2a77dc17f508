#pragma once
// How a shop product tile is presented: New and Special tiles wear a ribbon.

#include <cstdint>

#include "types/EnumNames.h"

namespace Quorvel {

enum class EShopProductType : std::int32_t {
    Normal = 0,
    New = 1,
    Special = 2,
};

QUORVEL_ENUM_NAMES(EShopProductType, {EShopProductType::Normal, "Normal"}, {EShopProductType::New, "New"},
                   {EShopProductType::Special, "Special"});

}  // namespace Quorvel
