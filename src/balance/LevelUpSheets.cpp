// Parsing of the item and ability level-up sheets.

#include "balance/AbilityLevelUpSheetData.h"
#include "balance/ItemLevelUpSheetData.h"
#include "content/JsonFile.h"

namespace Quorvel {
namespace {

// Both sheets share the row list; `readRow` reads the kind's own row members.
template <class Row, class ReadRow>
std::vector<Row> ReadRows(const JsonFieldReader& r, ReadRow readRow) {
    // Reads the rows in list order and keeps those that read without a new error, so one bad row
    // does not cost the whole sheet.
    std::vector<Row> rows;
    const Json* list = r.Array("ListRows", FieldNeed::Required);
    // A sheet without a row list ends up with no rows, and Row then returns null for any level.
    if (list == nullptr) return rows;
    for (std::size_t i = 0; i < list->size(); ++i) {
        JsonFieldReader rr((*list)[i], r.File(), r.ElementPath("ListRows", i), r.Errors());
        if (!rr.Valid()) continue;
        // The collector is shared with the rest of the load and may already hold errors, so the
        // row is judged by whether the count grows and not by whether it is zero.
        std::size_t before = r.Errors().Count();
        Row row = readRow(rr);
        if (r.Errors().Count() == before) rows.push_back(row);
    }
    return rows;
}

}  // namespace

// Returns a pointer into ListRows, valid only while the sheet lives and its list is unchanged. If
// two rows name the same level, the earlier one is used.
const ItemLevelUpRowData* ItemLevelUpSheetData::Row(int targetLevel) const {
    for (const auto& row : ListRows) {
        if (row.TargetLevel == targetLevel) return &row;
    }
    return nullptr;
}

ItemLevelUpSheetData ItemLevelUpSheetData::Parse(const std::string& text, const std::string& file,
                                                 const std::string& field, ContentErrors& errors) {
    ItemLevelUpSheetData sheet;
    auto root = ParseJsonText(text, file, field, errors);
    // Text that does not parse gives an empty sheet.
    if (!root) return sheet;
    JsonFieldReader r(*root, file, field, errors);
    r.RejectUnknown({"ListRows"});
    sheet.ListRows = ReadRows<ItemLevelUpRowData>(r, [](const JsonFieldReader& rr) {
        rr.RejectUnknown({"TargetLevel", "CountPrice", "GoldPrice"});
        ItemLevelUpRowData row;
        row.TargetLevel = rr.Int("TargetLevel", 0, FieldNeed::Required);
        row.CountPrice = rr.Int("CountPrice", 0, FieldNeed::Required);
        row.GoldPrice = rr.Int("GoldPrice", 0, FieldNeed::Required);
        // Recording the error is enough to drop the row, since ReadRows sees the higher count; a
        // price of 0 passes.
        if (row.CountPrice < 0) rr.Error("CountPrice", "must not be negative");
        if (row.GoldPrice < 0) rr.Error("GoldPrice", "must not be negative");
        return row;
    });
    return sheet;
}

// A linear search, so rows may stand in any order and levels may have gaps; a level without a row
// gives null.
const AbilityLevelUpRowData* AbilityLevelUpSheetData::Row(int targetLevel) const {
    for (const auto& row : ListRows) {
        if (row.TargetLevel == targetLevel) return &row;
    }
    return nullptr;
}

AbilityLevelUpSheetData AbilityLevelUpSheetData::Parse(const std::string& text, const std::string& file,
                                                       const std::string& field, ContentErrors& errors) {
    AbilityLevelUpSheetData sheet;
    auto root = ParseJsonText(text, file, field, errors);
    if (!root) return sheet;
    JsonFieldReader r(*root, file, field, errors);
    r.RejectUnknown({"Currency", "ListRows"});
    // Taken as written: the text is not compared with known currencies here, and ReadAbility does
    // that for the balance files.
    sheet.Currency = r.String("Currency");
    sheet.ListRows = ReadRows<AbilityLevelUpRowData>(r, [](const JsonFieldReader& rr) {
        rr.RejectUnknown({"TargetLevel", "Price"});
        AbilityLevelUpRowData row;
        row.TargetLevel = rr.Int("TargetLevel", 0, FieldNeed::Required);
        row.Price = rr.Int("Price", 0, FieldNeed::Required);
        // As with items, a negative price drops the row, so its level then counts as having none.
        if (row.Price < 0) rr.Error("Price", "must not be negative");
        return row;
    });
    return sheet;
}

}  // namespace Quorvel
