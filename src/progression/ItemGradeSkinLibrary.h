#pragma once
// Looks of the item grades (frame colour, display order, badge and cube icons), read from
// content/progression/upgradeskins.json ("ItemGradeSkins") and installed in
// Library (Library::ItemGradeSkin()). Every grade has one entry after loading.

#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "types/EItemGrade.h"

namespace Quorvel {

struct ItemGradeSkinData {
    EItemGrade ItemGrade = EItemGrade::Normal;
    int SortingOrder = 0;
    Engine::Color ProperColor = Engine::Color::White();
    /// Icon names (IconPainter) of the grade's badge and of its cube; both are tinted with ProperColor.
    std::string GradeIcon;
    std::string GradeCube;
};

class ItemGradeSkinLibrary {
public:
    std::vector<ItemGradeSkinData> ItemGradeSkins;

    /// The first entry of `grade`, or null.
    const ItemGradeSkinData* Get(EItemGrade grade) const;

    static ItemGradeSkinLibrary LoadFromText(std::string_view text, const std::string& sourceName);
    static void Install();
};

}  // namespace Quorvel
