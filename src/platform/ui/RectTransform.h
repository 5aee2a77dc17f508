#pragma once
// Placement of a UI element inside its parent's rectangle, in canvas units.
// The anchors are fractions of the parent's rectangle; when both anchors are
// equal the element has a fixed size (SizeDelta), otherwise it stretches with
// the parent and SizeDelta is added to the anchored span. AnchoredPosition is
// the pivot's offset from the anchor reference point (the anchors' span at the
// pivot's fractions). The owner's Transform adds rotation and scale about the
// pivot, and its local position is an extra offset on top of the anchoring.

#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/UIRect.h"

namespace Quorvel::Engine {

class Scene;

class RectTransform final : public Component {
public:
    Vec2 AnchorMin{0.5f, 0.5f};
    Vec2 AnchorMax{0.5f, 0.5f};
    Vec2 Pivot{0.5f, 0.5f};
    Vec2 AnchoredPosition{};
    Vec2 SizeDelta{100.0f, 100.0f};

    /// A new object with a RectTransform, under `parent` when given.
    static RectTransform& Create(Scene& scene, std::string name, RectTransform* parent = nullptr);

    /// The parent element, or null at the root of a UI tree.
    RectTransform* ParentRect() const;

    /// The rectangle in this element's own space: the pivot is the origin.
    UIRect Rect() const;
    Vec2 Size() const { return Rect().Size(); }
    /// The pivot's position in the parent's space (the parent's pivot is the origin).
    Vec2 LocalPivotPosition() const;
    /// This element's space to its parent's space: anchoring, then the Transform's offset, rotation and scale.
    Mat4 LocalMatrix() const;
    /// This element's space to canvas space (canvas origin bottom-left, y up).
    Mat4 CanvasMatrix() const;
    /// Bottom-left, top-left, top-right, bottom-right in canvas units.
    std::array<Vec2, 4> WorldCorners() const;
    /// The axis-aligned bounds of the corners in canvas units.
    UIRect CanvasRect() const;

    enum class Axis { Horizontal, Vertical };
    /// Sets the size along one axis whatever the anchors are.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Anchors, pivot and position for a fixed-size element at `anchor` of its parent.
    void SetFixed(Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size);
    /// Stretches over the parent's rectangle, inset by the given margins.
    void SetStretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

private:
    Vec2 ParentSize() const;
    UIRect ParentLocalRect() const;
};

}  // namespace Quorvel::Engine
