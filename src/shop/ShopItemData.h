#pragma once
// A shop catalogue record: what a product sells, how it is paid and its price.

#include <cstdint>
#include <string>

#include "types/EPayment.h"
#include "types/EShopItemType.h"

namespace Quorvel {

struct ShopItemData {
    EShopItemType Type = EShopItemType::RandomBox;
    std::string ShopItemTag;
    EPayment Payment = EPayment::Gem;
    std::int32_t Price = 0;
};

}  // namespace Quorvel
