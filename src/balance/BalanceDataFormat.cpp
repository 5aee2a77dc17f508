/*
 * Builds the item and ability libraries from JSON, recording problems in the caller's
 * ContentErrors and reading on. A Load function parses the file and hands the root to its Read
 * function, which runs ReadEntries with ReadItem or ReadAbility on the list elements. Those two
 * pick the concrete data type from a KindReader table, fill its fields and check the level-up
 * sheet against the level range. A null from them drops the entry, while other problems leave it
 * in the library, so a filled library does not mean that the errors are empty.
 */
#include "balance/BalanceDataFormat.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <set>

#include "balance/LinearLevelData.h"
#include "content/JsonFile.h"

namespace Quorvel {
namespace {

template <class D>
void ReadLine(const JsonFieldReader& r, D& d) {
    // The field's declared type picks the reader: count and tenths kinds store int, percent and
    // duration kinds store float.
    if constexpr (std::is_same_v<decltype(d.StartValue), int>) {
        d.StartValue = r.Int("StartValue", 0, FieldNeed::Required);
        d.UpgradeValue = r.Int("UpgradeValue", 0, FieldNeed::Required);
        d.MaxValue = r.Int("MaxValue", 0, FieldNeed::Required);
    } else {
        d.StartValue = r.Float("StartValue", 0, FieldNeed::Required);
        d.UpgradeValue = r.Float("UpgradeValue", 0, FieldNeed::Required);
        d.MaxValue = r.Float("MaxValue", 0, FieldNeed::Required);
    }
}

// A data kind as the balance files name it, and how to read its line.
template <class Base>
struct KindReader {
    const char* Name;
    // Returns the base pointer, so kinds with different concrete types fit in one table.
    std::unique_ptr<Base> (*Read)(const JsonFieldReader&);
};

// Makes the concrete data and fills only the three line values; the fields shared by all kinds are
// set later through the base pointer by ReadItem or ReadAbility.
template <class D>
std::unique_ptr<typename D::Base> ReadKind(const JsonFieldReader& r) {
    auto d = std::make_unique<D>();
    ReadLine(r, *d);
    return d;
}

template <class D>
KindReader<typename D::Base> Kind() {
    // The name comes from the same static function that KindName() returns, so the name accepted
    // in a file and the name reported by the object cannot differ.
    return {D::StaticKindName(), &ReadKind<D>};
}

// The kind named by "Kind", read; null with an error for an unknown kind ("what" names the data in it).
template <class Base, std::size_t N>
std::unique_ptr<Base> ReadOfKind(const JsonFieldReader& r, const KindReader<Base> (&kinds)[N], const char* what) {
    const std::string kind = r.String("Kind", {}, FieldNeed::Required);
    for (const auto& k : kinds) {
        if (kind == k.Name) return k.Read(r);
    }
    // Only a Kind that is present but matches no table entry is reported as unknown here; an
    // absent one is left to the required read above.
    if (r.Has("Kind")) {
        std::vector<std::string> names;
        for (const auto& k : kinds) names.emplace_back(k.Name);
        r.Error("Kind", fmt::format("unknown {} data kind \"{}\" (known: {})", what, kind, fmt::join(names, ", ")));
    }
    return nullptr;
}

void ReadLevels(const JsonFieldReader& r, int& startLevel, int& maxLevel) {
    startLevel = r.Int("StartLevel", 1, FieldNeed::Required);
    maxLevel = r.Int("MaxLevel", 1, FieldNeed::Required);
    if (maxLevel < startLevel) {
        r.Error("MaxLevel", fmt::format("is below StartLevel {}", startLevel));
        // Raising the maximum leaves an empty range of levels to buy: StartLevel 5 with MaxLevel 3
        // becomes 5 and 5, so CheckSheetCovers then looks for no rows.
        maxLevel = startLevel;
    }
}

// Every level that can be bought (above the start level, up to the maximum) needs a row.
template <class Sheet>
void CheckSheetCovers(const Sheet& sheet, int startLevel, int maxLevel, const JsonFieldReader& r) {
    std::vector<int> missing;
    // The start level itself is never bought, so it needs no row: StartLevel 1 and MaxLevel 4
    // check 2, 3 and 4. Missing levels are gathered into one error.
    for (int level = startLevel + 1; level <= maxLevel; ++level) {
        if (sheet.Row(level) == nullptr) missing.push_back(level);
    }
    if (!missing.empty()) {
        r.Error("UpgradeSheetData", fmt::format("no row for target level {}", fmt::join(missing, ", ")));
    }
}

std::unique_ptr<ItemDataParent> ReadItem(const JsonFieldReader& r) {
    r.RejectUnknown({"Kind", "Item", "Grade", "UpgradeSheetData", "ItemTemplate", "StartLevel", "MaxLevel",
                     "StartValue", "UpgradeValue", "MaxValue"});
    // A new item kind must be added to this table, or its entries are rejected as unknown.
    static const KindReader<ItemDataParent> kinds[] = {Kind<PercentItemData>(), Kind<CountItemData>(),
                                                       Kind<DecimalItemData>(), Kind<TimeSpanItemData>()};
    std::unique_ptr<ItemDataParent> d = ReadOfKind(r, kinds, "item");
    if (!d) return nullptr;
    auto item = r.ParseEnumOr("Item", EItem::CLOCK, FieldNeed::Required);
    // The key identifies the entry in ReadEntries and in the library, so an entry without a usable
    // one is dropped, not filed under a default item.
    if (!item) return nullptr;
    d->Item = *item;
    d->Grade = r.Enum("Grade", EItemGrade::Normal, FieldNeed::Required);
    d->ItemTemplate = r.String("ItemTemplate");
    ReadLevels(r, d->StartLevel, d->MaxLevel);
    d->UpgradeSheetData = r.String("UpgradeSheetData", {}, FieldNeed::Required);
    // This parse serves only the checks and its result is discarded. The data keeps the text,
    // which Sheet() parses again on first use. Passing r.Errors() puts sheet problems in the same
    // collection as the entry's own.
    auto sheet =
        ItemLevelUpSheetData::Parse(d->UpgradeSheetData, r.File(), r.FieldPath("UpgradeSheetData"), r.Errors());
    // Needs the levels already corrected by ReadLevels. A sheet that failed to parse is empty, so
    // its levels are reported as missing too.
    CheckSheetCovers(sheet, d->StartLevel, d->MaxLevel, r);
    return d;
}

// The run value each ability adds to decides the data kind it must have.
const char* RequiredAbilityKind(EAbility ability) {
    switch (ability) {
        case EAbility::TIMELIMIT:
            return "TimeSpanAbilityData";
        case EAbility::HYPERSHOT:
            return "IntAbilityData";
        // A new EAbility member falls in here and must be a percentage until it gets its own case.
        default:
            return "PercentAbilityData";
    }
}

std::unique_ptr<AbilityDataParent> ReadAbility(const JsonFieldReader& r) {
    r.RejectUnknown(
        {"Kind", "Ability", "UpgradeSheetData", "StartLevel", "MaxLevel", "StartValue", "UpgradeValue", "MaxValue"});
    static const KindReader<AbilityDataParent> kinds[] = {Kind<PercentAbilityData>(), Kind<IntAbilityData>(),
                                                          Kind<TimeSpanAbilityData>()};
    std::unique_ptr<AbilityDataParent> d = ReadOfKind(r, kinds, "ability");
    if (!d) return nullptr;
    // Held as std::string so that the comparison below is by text and not by pointer.
    const std::string kind = d->KindName();
    auto ability = r.ParseEnumOr("Ability", EAbility::TIMELIMIT, FieldNeed::Required);
    if (!ability) return nullptr;
    d->Ability = *ability;
    // A mismatch drops the entry: HYPERSHOT written as PercentAbilityData is reported and never
    // reaches the library, because its value would have the wrong type for the run.
    if (kind != RequiredAbilityKind(d->Ability)) {
        r.Error("Kind", fmt::format("{} adds a value of kind {}, not {}", EnumName(d->Ability),
                                    RequiredAbilityKind(d->Ability), kind));
        return nullptr;
    }
    ReadLevels(r, d->StartLevel, d->MaxLevel);
    d->UpgradeSheetData = r.String("UpgradeSheetData", {}, FieldNeed::Required);
    auto sheet =
        AbilityLevelUpSheetData::Parse(d->UpgradeSheetData, r.File(), r.FieldPath("UpgradeSheetData"), r.Errors());
    // Unlike a wrong kind, an unknown currency is only reported; the entry stays in the library.
    if (sheet.Currency != "Gold" && sheet.Currency != "Gem" && sheet.Currency != "Achievement") {
        r.Error("UpgradeSheetData.Currency",
                fmt::format("\"{}\" is not Gold, Gem or Achievement; it is paid by achievement", sheet.Currency));
    }
    CheckSheetCovers(sheet, d->StartLevel, d->MaxLevel, r);
    return d;
}

// Reads the list `key` of `root` with `readOne`, then checks that every member of E has exactly one entry.
template <class E, class Entry, class ReadOne, class KeyOf>
std::vector<std::unique_ptr<Entry>> ReadEntries(const Json& root, const std::string& file, std::string_view key,
                                                ContentErrors& errors, ReadOne readOne, KeyOf keyOf) {
    std::vector<std::unique_ptr<Entry>> out;
    JsonFieldReader r(root, file, "", errors);
    r.RejectUnknown({key});
    const Json* list = r.Array(key, FieldNeed::Required);
    // Returning here skips the completeness check, so a missing list does not also report each
    // member of E as having no entry.
    if (list == nullptr) return out;
    std::set<E> seen;
    for (std::size_t i = 0; i < list->size(); ++i) {
        JsonFieldReader er((*list)[i], file, r.ElementPath(key, i), errors);
        auto entry = readOne(er);
        // A dropped entry is not marked as seen, so its key is also reported below as having no
        // entry, unless another entry supplies it.
        if (!entry) continue;
        // The first entry that reads successfully wins, which need not be the first in the list.
        if (!seen.insert(keyOf(*entry)).second) {
            errors.Add(file, r.ElementPath(key, i),
                       fmt::format("{} has a second entry; only the first is used", EnumName(keyOf(*entry))));
            continue;
        }
        out.push_back(std::move(entry));
    }
    for (const auto& e : EnumEntries<E>()) {
        if (!seen.contains(e.value)) errors.Add(file, std::string(key), fmt::format("{} has no entry", e.name));
    }
    return out;
}

}  // namespace

ItemDataLibrary ReadItemDataLibrary(const Json& root, const std::string& file, ContentErrors& errors) {
    ItemDataLibrary library;
    library.Entries = ReadEntries<EItem, ItemDataParent>(root, file, "ItemData", errors, ReadItem,
                                                         [](const ItemDataParent& d) { return d.Id(); });
    return library;
}

ItemDataLibrary LoadItemDataLibrary(const std::filesystem::path& path, const std::string& label,
                                    ContentErrors& errors) {
    auto root = ReadJsonFile(path, label, errors);
    // An unreadable file gives an empty library without running the entry checks.
    if (!root) return {};
    return ReadItemDataLibrary(*root, label, errors);
}

AbilityDataLibrary ReadAbilityDataLibrary(const Json& root, const std::string& file, ContentErrors& errors) {
    AbilityDataLibrary library;
    library.Entries = ReadEntries<EAbility, AbilityDataParent>(root, file, "AbilityData", errors, ReadAbility,
                                                               [](const AbilityDataParent& d) { return d.Id(); });
    return library;
}

AbilityDataLibrary LoadAbilityDataLibrary(const std::filesystem::path& path, const std::string& label,
                                          ContentErrors& errors) {
    auto root = ReadJsonFile(path, label, errors);
    if (!root) return {};
    return ReadAbilityDataLibrary(*root, label, errors);
}

}  // namespace Quorvel
