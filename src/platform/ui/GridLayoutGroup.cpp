/*
 * Arranges children as equal cells in rows and reports the size they need. PreferredSize and
 * Arrange both take the column count from Columns and cap it at the number of children, so they
 * agree on the grid's shape.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <cmath>

#include "platform/ui/RectTransform.h"

namespace Quorvel::Engine {

int GridLayoutGroup::Columns(int count) const {
    if (count <= 0) return 1;
    const int n = std::max(1, ConstraintCount);
    switch (Rule) {
        case Constraint::FixedColumnCount:
            return n;
        case Constraint::FixedRowCount:
            // Rounds up: 7 children in 3 rows need 3 columns.
            return (count + n - 1) / n;
        case Constraint::Flexible:
            break;
    }
    const float width = InnerRect().width;
    // The last column has no spacing after it, so one spacing is added to the width: 320 with
    // cells of 100 and spacing 10 gives 330 / 110 = 3. The small extra keeps an exact fit from
    // being rounded down.
    const int fit = static_cast<int>(std::floor((width + Spacing.x + 0.001f) / (CellSize.x + Spacing.x)));
    return std::clamp(fit, 1, count);
}

Vec2 GridLayoutGroup::PreferredSize() const {
    const int count = static_cast<int>(LayoutChildren().size());
    const int cols = std::min(Columns(count), std::max(count, 1));
    const int rows = count == 0 ? 0 : (count + cols - 1) / cols;
    const float w = cols * CellSize.x + std::max(0, cols - 1) * Spacing.x;
    const float h = rows * CellSize.y + std::max(0, rows - 1) * Spacing.y;
    return {w + Padding.left + Padding.right, h + Padding.top + Padding.bottom};
}

void GridLayoutGroup::Arrange() {
    const auto children = LayoutChildren();
    const int count = static_cast<int>(children.size());
    if (count == 0) return;
    const int cols = std::min(Columns(count), count);
    const int rows = (count + cols - 1) / cols;
    const UIRect inner = InnerRect();
    const Vec2 block{cols * CellSize.x + (cols - 1) * Spacing.x, rows * CellSize.y + (rows - 1) * Spacing.y};
    const Vec2 frac = AnchorFraction(ChildAlignment);
    const float left = inner.x + (inner.width - block.x) * frac.x;
    // Y grows upwards, so a fraction of 1 puts the block at the top and 0 at the bottom.
    const float top = inner.y + inner.height - (inner.height - block.y) * (1.0f - frac.y);
    for (int i = 0; i < count; ++i) {
        const int col = i % cols, row = i / cols;
        Place(*children[static_cast<std::size_t>(i)],
              {left + col * (CellSize.x + Spacing.x), top - row * (CellSize.y + Spacing.y)}, CellSize);
    }
}

}  // namespace Quorvel::Engine
