/*
 * Parses level-up sheets for abilities and items with one template. Parse checks the outer object,
 * then lets the ReadRow overload for the row type read each list element, and Row searches the
 * result in list order. Broken rows are left out while the good ones around them stay.
 */
#include "balance/LevelUpSheet.h"

#include "content/JsonFile.h"

namespace Quorvel {
namespace {

// Each row reads its own members; the list around them is read once, below.
AbilityLevelUpRowData ReadRow(const JsonFieldReader& rr, const AbilityLevelUpRowData*) {
    rr.RejectUnknown({"TargetLevel", "Price"});
    AbilityLevelUpRowData row;
    row.TargetLevel = rr.Int("TargetLevel", 0, FieldNeed::Required);
    row.Price = rr.Int("Price", 0, FieldNeed::Required);
    if (row.Price < 0) rr.Error("Price", "must not be negative");
    return row;
}

ItemLevelUpRowData ReadRow(const JsonFieldReader& rr, const ItemLevelUpRowData*) {
    rr.RejectUnknown({"TargetLevel", "CountPrice", "GoldPrice"});
    ItemLevelUpRowData row;
    row.TargetLevel = rr.Int("TargetLevel", 0, FieldNeed::Required);
    row.CountPrice = rr.Int("CountPrice", 0, FieldNeed::Required);
    row.GoldPrice = rr.Int("GoldPrice", 0, FieldNeed::Required);
    if (row.CountPrice < 0) rr.Error("CountPrice", "must not be negative");
    if (row.GoldPrice < 0) rr.Error("GoldPrice", "must not be negative");
    return row;
}

}  // namespace

template <class RowData>
const RowData* LevelUpSheet<RowData>::Row(int targetLevel) const {
    for (const auto& row : ListRows) {
        if (row.TargetLevel == targetLevel) return &row;
    }
    return nullptr;
}

template <class RowData>
LevelUpSheet<RowData> LevelUpSheet<RowData>::Parse(const std::string& text, const std::string& file,
                                                   const std::string& field, ContentErrors& errors) {
    LevelUpSheet sheet;
    auto root = ParseJsonText(text, file, field, errors);
    if (!root) return sheet;
    JsonFieldReader r(*root, file, field, errors);
    // Only ability sheets may name a currency; in an item sheet the member is not on the allowed
    // list.
    if constexpr (RowData::SheetHasCurrency) {
        r.RejectUnknown({"Currency", "ListRows"});
        sheet.Currency = r.String("Currency");
    } else {
        r.RejectUnknown({"ListRows"});
    }
    const Json* list = r.Array("ListRows", FieldNeed::Required);
    if (list == nullptr) return sheet;
    for (std::size_t i = 0; i < list->size(); ++i) {
        JsonFieldReader rr((*list)[i], r.File(), r.ElementPath("ListRows", i), r.Errors());
        if (!rr.Valid()) continue;
        // ReadRow always returns a row, even from bad members, so an unchanged error count is what
        // shows that it read cleanly.
        const std::size_t before = r.Errors().Count();
        // The null pointer only selects the overload by its type and is never dereferenced.
        RowData row = ReadRow(rr, static_cast<const RowData*>(nullptr));
        if (r.Errors().Count() == before) sheet.ListRows.push_back(row);
    }
    return sheet;
}

// The template bodies are visible only here, so a new row type needs its own line here and an
// extern declaration in the header.
template struct LevelUpSheet<AbilityLevelUpRowData>;
template struct LevelUpSheet<ItemLevelUpRowData>;

}  // namespace Quorvel
