#pragma once
// Turning chest draws into items: a grade from the chest's rates, then an item
// of that grade chosen uniformly among the item data entries of that grade, in
// library order. Several items are ordered by their grade's display order
// (stable), the order in which they are added and shown.

#include <optional>
#include <vector>

#include "types/EChest.h"
#include "types/EItem.h"
#include "types/EItemGrade.h"

namespace Quorvel {

class ChestDraw {
public:
    /// An item of `grade`, or none (logged) when the item data has none of that grade.
    static std::optional<EItem> RandomItemByGrade(EItemGrade grade);
    /// `count` items drawn from the chest's rates, in grade display order.
    static std::vector<EItem> DrawItems(EChest chest, int count);
    /// Stable sort by the grade skins' SortingOrder (grade enum order when no grade skins are installed).
    static void SortByGradeOrder(std::vector<EItem>& items);
    /// The display order of a grade.
    static int GradeOrder(EItemGrade grade);
};

}  // namespace Quorvel
