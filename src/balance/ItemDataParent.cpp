#include "balance/ItemDataParent.h"

namespace Quorvel {

const ItemLevelUpSheetData& ItemDataParent::LevelUpSheet() const {
    if (!levelUpSheet) {
        ContentErrors errors;  // logs each problem
        levelUpSheet = ItemLevelUpSheetData::Parse(UpgradeSheetData, "item " + std::string(EnumName(Item)),
                                                   "UpgradeSheetData", errors);
    }
    return *levelUpSheet;
}

SellingPrice ItemDataParent::GetPrice(int targetLevel) const {
    const ItemLevelUpRowData* row = LevelUpSheet().Row(targetLevel);
    if (row == nullptr) return {ESellingState::Discontinued, 0};
    if (row->GoldPrice == 0) return {ESellingState::Free, 0};
    return {ESellingState::OnSale, row->GoldPrice};
}

SellingPrice ItemDataParent::GetCountNeeds(int targetLevel) const {
    const ItemLevelUpRowData* row = LevelUpSheet().Row(targetLevel);
    if (row == nullptr) return {ESellingState::Discontinued, 0};
    if (row->GoldPrice == 0) return {ESellingState::Free, 0};
    return {ESellingState::OnSale, row->CountPrice};
}

}  // namespace Quorvel
