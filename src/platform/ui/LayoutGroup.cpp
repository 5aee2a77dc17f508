/*
 * Gives concrete layout groups their shared steps: picking the children that take part, finding
 * the padded area, and turning a wanted corner and size into RectTransform fields. An Arrange
 * implementation reads the first two and ends by calling Place for a child.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Quorvel::Engine {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* t : GetTransform().Children()) {
        if (!t->Owner().ActiveSelf() || t->Owner().IsDestroying()) continue;
        if (RectTransform* rt = t->Owner().GetComponent<RectTransform>()) out.push_back(rt);
    }
    return out;
}

UIRect LayoutGroup::InnerRect() const {
    const RectTransform* own = GetComponent<RectTransform>();
    if (!own) return {};
    const UIRect r = own->Rect();
    return {r.x + Padding.left, r.y + Padding.bottom, r.width - Padding.left - Padding.right,
            r.height - Padding.top - Padding.bottom};
}

void LayoutGroup::Place(RectTransform& child, Vec2 topLeft, Vec2 size) {
    const RectTransform* parent = child.ParentRect();
    const UIRect pr = parent ? parent->Rect() : UIRect{};
    // Anchor at the parent's top-left corner so the placement does not depend on the parent's size later.
    child.AnchorMin = child.AnchorMax = {0.0f, 1.0f};
    child.SizeDelta = size;
    const Vec2 corner{pr.x, pr.y + pr.height};
    // Converts a top-left corner into a pivot offset. With the parent's corner at (-50, 50),
    // topLeft (-40, 40), size 20 by 10 and a centred pivot, this gives (20, -15).
    child.AnchoredPosition = {topLeft.x - corner.x + child.Pivot.x * size.x,
                              topLeft.y - corner.y - (1.0f - child.Pivot.y) * size.y};
}

}  // namespace Quorvel::Engine
