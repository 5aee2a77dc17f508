#pragma once
// What the balance data of an ability and of an item share: a value that
// grows with the level up to a maximum level, its texts, and the level-up
// sheet parsed from the data's JSON text. AbilityDataParent and
// ItemDataParent add their key and their prices; LinearLevelData adds the
// value kinds.

#include <optional>
#include <string>

#include "balance/DataValue.h"
#include "balance/LevelUpSheet.h"
#include "balance/SellingPrice.h"

namespace Quorvel {

template <class RowData>
class LevelData {
public:
    virtual ~LevelData() = default;

    /// JSON text of the level-up sheet (LevelUpSheet).
    std::string UpgradeSheetData;
    int StartLevel = 1;
    int MaxLevel = 1;

    /// The value at `level`, in this kind's type.
    virtual DataValue GetValue(int level) const = 0;
    virtual std::string GetValueString(int level) const = 0;
    /// Text of the value at `targetLevel` minus the value at `currentLevel`.
    virtual std::string GetChangeValueString(int currentLevel, int targetLevel) const = 0;
    /// The kind's name as written in balance files ("PercentItemData", ...).
    virtual const char* KindName() const = 0;

    bool IsMaxLevel(int level) const { return level >= MaxLevel; }

    /// The parsed sheet: parsed from UpgradeSheetData on first use and kept. A broken text logs an error
    /// once and gives an empty sheet (every level Discontinued).
    const LevelUpSheet<RowData>& Sheet() const {
        if (!sheet) {
            ContentErrors errors;  // logs each problem
            sheet = LevelUpSheet<RowData>::Parse(UpgradeSheetData, SheetOwner(), "UpgradeSheetData", errors);
        }
        return *sheet;
    }

protected:
    /// Names the data where its sheet's problems are reported ("item KNIFE").
    virtual std::string SheetOwner() const = 0;

    /// The level-up to `targetLevel` costs the row's `amount`: Discontinued without a row, Free when the
    /// row's `gate` is 0.
    SellingPrice PriceOf(int targetLevel, int RowData::*gate, int RowData::*amount) const {
        const RowData* row = Sheet().Row(targetLevel);
        if (row == nullptr) return {ESellingState::Discontinued, 0};
        if (row->*gate == 0) return {ESellingState::Free, 0};
        return {ESellingState::OnSale, row->*amount};
    }

private:
    mutable std::optional<LevelUpSheet<RowData>> sheet;
};

}  // namespace Quorvel
