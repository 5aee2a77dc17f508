#pragma once
// The looks of the items: icon, display order, localisation keys and grade
// skin of every EItem, read from content/progression/itemskins.json and
// installed in Library (Library::ItemSkin()). Every item has one entry after
// loading: a missing one is reported and gets the default keys, the question
// icon and its grade's skin.

#include <string>
#include <string_view>
#include <vector>

#include "progression/ItemGradeSkinLibrary.h"
#include "types/EItem.h"

namespace Quorvel {

struct ItemSkinData {
    EItem ItemEnum = EItem::CLOCK;
    int SortingOrder = 0;
    /// Name of the item's icon (IconPainter).
    std::string ItemSprite;
    std::string ItemNameKey;
    std::string ItemInvokeConditionKey;
    std::string ItemDescriptionKey;
    ItemGradeSkinData GradeSkin;

    EItemGrade ItemGrade() const { return GradeSkin.ItemGrade; }
    /// Sets the keys from the item's name: "ITEM_<name>_NAME", "ITEM_<name>_DETAIL" and "ITEM_INVOKE_<name>".
    void FillKeys();
};

class ItemSkinLibrary {
public:
    std::vector<ItemSkinData> ItemSkins;

    /// The first entry of `item`, or null.
    const ItemSkinData* Get(EItem item) const;
    /// Reorders the entries by item name (an authoring aid for the content file).
    void SortByNameAscending();

    /// Reads the skins; each entry's "GradeSkin" names a grade whose skin is taken from `grades`
    /// (a white skin of that grade when `grades` is null or lacks it).
    static ItemSkinLibrary LoadFromText(std::string_view text, const std::string& sourceName,
                                        const ItemGradeSkinLibrary* grades);
    /// Loads the content file and installs it; reads the installed grade skins.
    static void Install();
};

}  // namespace Quorvel
