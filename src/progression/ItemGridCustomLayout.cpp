/*
 * Does the grid's arithmetic: cell index to position, grid size to content size, and row to scroll
 * value.
 */
#include "progression/ItemGridCustomLayout.h"

#include <algorithm>

namespace Quorvel {

Engine::Vec2 ItemGridCustomLayout::GetLocalPositionByIndex(int index) const {
    // Guards the division and remainder below against a column count of zero.
    const int columns = std::max(1, GridColumns);
    const int column = index % columns;
    const int row = index / columns;
    // With the defaults, index 5 is column 1, row 1: x = 40 + 330 = 370 and y = -(40 + 390) =
    // -430.
    return {PaddingLeft + (CellSize.x + Space.x) * static_cast<float>(column),
            -(PaddingTop + (CellSize.y + Space.y) * static_cast<float>(row))};
}

Engine::Vec2 ItemGridCustomLayout::ContentSize() const {
    const float columns = static_cast<float>(GridColumns);
    const float rows = static_cast<float>(GridRows);
    // There is one gap fewer than cells: four default columns give 80 + 1200 + 90 = 1370.
    return {PaddingLeft + PaddingRight + CellSize.x * columns + Space.x * (columns - 1.0f),
            PaddingTop + PaddingBottom + CellSize.y * rows + Space.y * (rows - 1.0f)};
}

float ItemGridCustomLayout::ScrollTargetOf(int index, int itemCount, int columns) {
    // Rounds up, so 10 items in 4 columns make 3 rows; index 5 lies in row 1 and gives 1 - 1/2 =
    // 0.5. A single row or none returns 1, which also avoids dividing by zero.
    const int rows = (itemCount + columns - 1) / columns;
    if (rows <= 1) return 1.0f;
    const int row = index / columns;
    return 1.0f - static_cast<float>(row) / static_cast<float>(rows - 1);
}

}  // namespace Quorvel
