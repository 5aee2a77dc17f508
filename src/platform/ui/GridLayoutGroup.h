#pragma once
// Children as equal cells filled row by row from the top-left corner. The
// column count is fixed (FixedColumnCount), derived from a fixed row count
// (FixedRowCount), or as many as fit the inner width (Flexible).

#include "platform/ui/LayoutGroup.h"

namespace Quorvel::Engine {

class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 CellSize{100, 100};
    Vec2 Spacing{0, 0};
    Constraint Rule = Constraint::Flexible;
    int ConstraintCount = 2;

    int Columns(int childCount) const;
    Vec2 PreferredSize() const override;
    void Arrange() override;
};

}  // namespace Quorvel::Engine
