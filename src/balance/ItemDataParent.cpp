/*
 * Prices an item's level-ups through PriceOf, with the row's gold as the gate for both gold and
 * copies: gold 0 with CountPrice 2 needs no copies.
 */
#include "balance/ItemDataParent.h"

namespace Quorvel {

SellingPrice ItemDataParent::GetPrice(int targetLevel) const {
    return PriceOf(targetLevel, &ItemLevelUpRowData::GoldPrice, &ItemLevelUpRowData::GoldPrice);
}

SellingPrice ItemDataParent::GetCountNeeds(int targetLevel) const {
    return PriceOf(targetLevel, &ItemLevelUpRowData::GoldPrice, &ItemLevelUpRowData::CountPrice);
}

std::string ItemDataParent::SheetOwner() const {
    return "item " + std::string(EnumName(Item));
}

}  // namespace Quorvel
