/*
 * Draws items for a chest in two steps, first a grade from the chest's rates and then a random
 * item of that grade, and returns them sorted for display. Missing rates or item data lead to a
 * logged error and no items, while missing grade skins only change the sort order.
 */
#include "progression/ChestDraw.h"

#include <algorithm>

#include "balance/DataLibrary.h"
#include "content/Library.h"
#include "framework/Chance.h"
#include "platform/core/Log.h"
#include "progression/ItemGradeSkinLibrary.h"
#include "progression/RandomBoxBalanceData.h"

namespace Quorvel {

std::optional<EItem> ChestDraw::RandomItemByGrade(EItemGrade grade) {
    std::vector<EItem> candidates;
    if (Library::Has<ItemDataLibrary>()) {
        for (const auto& data : Library::ItemData().Entries) {
            if (data && data->Grade == grade) candidates.push_back(data->Item);
        }
    }
    if (candidates.empty()) {
        Engine::Log::Error("Chest", "no item of grade {} in the item data; nothing is drawn", EnumName(grade));
        return std::nullopt;
    }
    return candidates[static_cast<std::size_t>(Chance::RandomIndex(static_cast<int>(candidates.size())))];
}

std::vector<EItem> ChestDraw::DrawItems(EChest chest, int count) {
    std::vector<EItem> items;
    if (!Library::Has<RandomBoxBalanceData>()) {
        Engine::Log::Error("Chest", "chest rates are not installed; chest {} gives nothing", EnumName(chest));
        return items;
    }
    // A grade with no items adds nothing, so the result can be shorter than count.
    for (EItemGrade grade : Library::RandomBoxRate().PickMultiple(chest, count)) {
        if (auto item = RandomItemByGrade(grade)) items.push_back(*item);
    }
    SortByGradeOrder(items);
    return items;
}

int ChestDraw::GradeOrder(EItemGrade grade) {
    if (Library::Has<ItemGradeSkinLibrary>()) {
        if (const ItemGradeSkinData* skin = Library::ItemGradeSkin().Get(grade)) return skin->SortingOrder;
    }
    return static_cast<int>(grade);
}

void ChestDraw::SortByGradeOrder(std::vector<EItem>& items) {
    const auto gradeOf = [](EItem item) {
        const ItemDataParent* data = Library::Has<ItemDataLibrary>() ? Library::ItemData().Get(item) : nullptr;
        // An item without data sorts as Normal rather than being dropped.
        return data ? data->Grade : EItemGrade::Normal;
    };
    // Stability keeps the drawn order within a grade: sort values 2, 1, 2 become 1, 2, 2, with the
    // two 2s as they were drawn.
    std::stable_sort(items.begin(), items.end(),
                     [&](EItem a, EItem b) { return GradeOrder(gradeOf(a)) < GradeOrder(gradeOf(b)); });
}

}  // namespace Quorvel
