#pragma once
// Children in one row (horizontal) or one column (vertical, top to bottom),
// Spacing apart. ChildControlWidth / ChildControlHeight stretch children over
// the inner size across the row or column.

#include "platform/ui/LayoutGroup.h"

namespace Quorvel::Engine {

class LinearLayoutGroup : public LayoutGroup {
public:
    float Spacing = 0.0f;
    bool ChildControlWidth = false;
    bool ChildControlHeight = false;

    Vec2 PreferredSize() const override;
    void Arrange() override;

protected:
    explicit LinearLayoutGroup(bool vertical) : vertical(vertical) {}

private:
    bool vertical;
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

}  // namespace Quorvel::Engine
