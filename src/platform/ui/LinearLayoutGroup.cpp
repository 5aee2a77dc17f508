/*
 * Lays children out in a row or a column, chosen by one flag. Both methods add up child sizes and
 * gaps: PreferredSize returns that total with padding, while Arrange uses it to align the whole
 * run inside InnerRect before placing children one after another.
 */
#include "platform/ui/LinearLayoutGroup.h"

#include "platform/ui/RectTransform.h"

namespace Quorvel::Engine {

Vec2 LinearLayoutGroup::PreferredSize() const {
    const auto children = LayoutChildren();
    float along = 0.0f, across = 0.0f;
    for (const RectTransform* c : children) {
        const Vec2 s = c->Size();
        along += vertical ? s.y : s.x;
        across = std::max(across, vertical ? s.x : s.y);
    }
    // The guard keeps an empty list from computing size() - 1, which would wrap to a huge unsigned
    // value.
    if (children.size() > 1) along += Spacing * static_cast<float>(children.size() - 1);
    const float padX = Padding.left + Padding.right, padY = Padding.top + Padding.bottom;
    return vertical ? Vec2{across + padX, along + padY} : Vec2{along + padX, across + padY};
}

void LinearLayoutGroup::Arrange() {
    const auto children = LayoutChildren();
    if (children.empty()) return;
    const UIRect inner = InnerRect();
    const Vec2 frac = AnchorFraction(ChildAlignment);
    // Sizes are settled in a first pass because the starting position depends on their total.
    std::vector<Vec2> sizes;
    float along = Spacing * static_cast<float>(children.size() - 1);
    for (RectTransform* c : children) {
        Vec2 s = c->Size();
        if (ChildControlWidth && vertical) s.x = inner.width;
        if (ChildControlHeight && !vertical) s.y = inner.height;
        along += vertical ? s.y : s.x;
        sizes.push_back(s);
    }
    const float innerTop = inner.y + inner.height;
    if (vertical) {
        // With inner.y 0, height 100, children 20 and 30 high, Spacing 10 and frac.y 0.5, along is
        // 60, so the tops land at 80 and 50.
        float y = innerTop - (inner.height - along) * (1.0f - frac.y);
        for (std::size_t i = 0; i < children.size(); ++i) {
            const float x = inner.x + (inner.width - sizes[i].x) * frac.x;
            Place(*children[i], {x, y}, sizes[i]);
            y -= sizes[i].y + Spacing;
        }
    } else {
        float x = inner.x + (inner.width - along) * frac.x;
        for (std::size_t i = 0; i < children.size(); ++i) {
            const float top = innerTop - (inner.height - sizes[i].y) * (1.0f - frac.y);
            Place(*children[i], {x, top}, sizes[i]);
            x += sizes[i].x + Spacing;
        }
    }
}

}  // namespace Quorvel::Engine
