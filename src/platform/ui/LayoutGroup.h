#pragma once
// Base of the layout helpers: they place the active child elements of their
// object inside its rectangle less Padding, aligned by ChildAlignment. Layout
// runs once per frame from the UI system (and on demand through Arrange);
// children are placed by their top-left corner and keep their own sizes
// unless the group controls them.

#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/UIRect.h"

namespace Quorvel::Engine {

class RectTransform;

struct UIPadding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
public:
    UIPadding Padding;
    TextAnchor ChildAlignment = TextAnchor::UpperLeft;

    /// The size this group needs for its children, padding included.
    virtual Vec2 PreferredSize() const = 0;
    /// Places the children now.
    virtual void Arrange() = 0;

protected:
    /// Active children with a RectTransform, in sibling order.
    std::vector<RectTransform*> LayoutChildren() const;
    /// The inner rectangle in this element's space.
    UIRect InnerRect() const;
    /// Puts `child` with its top-left corner at `topLeft` (this element's space) and gives it `size`.
    static void Place(RectTransform& child, Vec2 topLeft, Vec2 size);
};

}  // namespace Quorvel::Engine
