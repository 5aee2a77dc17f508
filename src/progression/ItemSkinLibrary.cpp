/*
 * Builds the list of item skins from JSON, one entry for each item, and installs it in Library.
 * The first pass of LoadFromText reads the listed items, and the second adds defaults for those
 * left out. Each skin carries its own copy of its grade's skin, resolved during loading, so a
 * later change of the grade library does not reach it.
 */
#include "progression/ItemSkinLibrary.h"

#include <algorithm>

#include "content/ContentDirectory.h"
#include "content/Library.h"
#include "content/ProgressionContent.h"

namespace Quorvel {

namespace {

// Returns a copy, so the result does not depend on how long `grades` lives. Without a match the
// colour stays white and the icon names empty, but the grade itself is kept.
ItemGradeSkinData GradeSkinOf(EItemGrade grade, const ItemGradeSkinLibrary* grades) {
    if (grades) {
        if (const ItemGradeSkinData* skin = grades->Get(grade)) return *skin;
    }
    ItemGradeSkinData skin;
    skin.ItemGrade = grade;
    skin.SortingOrder = static_cast<int>(grade);
    return skin;
}

}  // namespace

// Reads ItemEnum, so that must be set first. All three keys are overwritten, including any that
// came from the content file.
void ItemSkinData::FillKeys() {
    const std::string name(EnumName(ItemEnum));
    ItemNameKey = "ITEM_" + name + "_NAME";
    ItemDescriptionKey = "ITEM_" + name + "_DETAIL";
    ItemInvokeConditionKey = "ITEM_INVOKE_" + name;
}

const ItemSkinData* ItemSkinLibrary::Get(EItem item) const {
    for (const ItemSkinData& skin : ItemSkins) {
        if (skin.ItemEnum == item) return &skin;
    }
    return nullptr;
}

void ItemSkinLibrary::SortByNameAscending() {
    // The sort is stable, so entries of the same item keep their order and Get still finds the
    // same one.
    std::stable_sort(ItemSkins.begin(), ItemSkins.end(), [](const ItemSkinData& a, const ItemSkinData& b) {
        return EnumName(a.ItemEnum) < EnumName(b.ItemEnum);
    });
}

ItemSkinLibrary ItemSkinLibrary::LoadFromText(std::string_view text, const std::string& sourceName,
                                              const ItemGradeSkinLibrary* grades) {
    ProgressionContent read(sourceName);
    ItemSkinLibrary library;
    const auto doc = read.Parse(text);
    if (const nlohmann::json* list = doc ? read.Array(*doc, "ItemSkins", "", true) : nullptr) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::string where = "ItemSkins[" + std::to_string(i) + "]";
            const nlohmann::json& o = (*list)[i];
            const auto item = read.Enum<EItem>(o, "ItemEnum", where);
            if (!item) continue;
            // The first entry of an item wins, in line with Get, which returns the first match.
            if (library.Get(*item)) {
                read.Error(where, "ItemEnum", "repeats an item listed before; this entry is ignored");
                continue;
            }
            ItemSkinData skin;
            skin.ItemEnum = *item;
            // Has to come after ItemEnum is set and before the reads below, which use these keys
            // as fallbacks. An entry for CLOCK without an "ItemNameKey" thus keeps
            // ITEM_CLOCK_NAME.
            skin.FillKeys();
            skin.SortingOrder = read.Int(o, "SortingOrder", static_cast<int>(*item), where);
            skin.ItemSprite = read.String(o, "ItemSprite", "", where);
            skin.ItemNameKey = read.String(o, "ItemNameKey", skin.ItemNameKey, where);
            skin.ItemInvokeConditionKey = read.String(o, "ItemInvokeConditionKey", skin.ItemInvokeConditionKey, where);
            skin.ItemDescriptionKey = read.String(o, "ItemDescriptionKey", skin.ItemDescriptionKey, where);
            // An absent or unknown grade counts as Normal, and the entry is still kept.
            const EItemGrade grade = read.Enum<EItemGrade>(o, "GradeSkin", where).value_or(EItemGrade::Normal);
            skin.GradeSkin = GradeSkinOf(grade, grades);
            library.ItemSkins.push_back(std::move(skin));
        }
    }
    for (const auto& entry : EnumEntries<EItem>()) {
        if (library.Get(entry.value)) continue;
        Engine::Log::Error(ProgressionContent::Category, "{}: item {} has no skin; it shows a question mark",
                           sourceName, entry.name);
        ItemSkinData skin;
        skin.ItemEnum = entry.value;
        skin.SortingOrder = static_cast<int>(entry.value);
        skin.FillKeys();
        // With no entry there is no grade to read, so the item gets the skin of Normal.
        skin.GradeSkin = GradeSkinOf(EItemGrade::Normal, grades);
        library.ItemSkins.push_back(std::move(skin));
    }
    return library;
}

void ItemSkinLibrary::Install() {
    const std::string path = ContentDirectory::PathOf("progression/itemskins.json");
    ProgressionContent read(path);
    const auto doc = read.Read();
    // The grade skins must already be installed, otherwise every item gets a white grade skin.
    const ItemGradeSkinLibrary* grades = Library::Has<ItemGradeSkinLibrary>() ? &Library::ItemGradeSkin() : nullptr;
    // LoadFromText takes text, so the parsed document is written out and parsed again. If reading
    // failed, the empty list makes the second pass give every item its defaults.
    Library::Set<ItemSkinLibrary>(std::make_shared<const ItemSkinLibrary>(
        LoadFromText(doc ? doc->dump() : std::string("{\"ItemSkins\": []}"), path, grades)));
}

}  // namespace Quorvel
