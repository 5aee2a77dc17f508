/*
 * Identifiers of the shop page's slots, with their lookup names.
 */
#pragma once
// The seven product slots of the shop page.

#include <cstdint>

#include "types/EnumNames.h"

namespace Quorvel {

// The number in a name is one more than the value: ShopProduct1 is 0 and ShopProduct7 is 6, so a
// zero-based index converts to a member without an offset.
enum class EShopProduct : std::int32_t {
    ShopProduct1 = 0,
    ShopProduct2 = 1,
    ShopProduct3 = 2,
    ShopProduct4 = 3,
    ShopProduct5 = 4,
    ShopProduct6 = 5,
    ShopProduct7 = 6,
};

QUORVEL_ENUM_NAMES(EShopProduct, {EShopProduct::ShopProduct1, "ShopProduct1"},
                   {EShopProduct::ShopProduct2, "ShopProduct2"}, {EShopProduct::ShopProduct3, "ShopProduct3"},
                   {EShopProduct::ShopProduct4, "ShopProduct4"}, {EShopProduct::ShopProduct5, "ShopProduct5"},
                   {EShopProduct::ShopProduct6, "ShopProduct6"}, {EShopProduct::ShopProduct7, "ShopProduct7"});

}  // namespace Quorvel
