/*
 * Computes element geometry on demand from anchors, pivot and the parent chain, with nothing
 * cached, so a changed field shows in the next query. Sizes are resolved by recursing up through
 * Rect, and matrices by recursing up through CanvasMatrix. The setters only rewrite the fields
 * these queries read.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace Quorvel::Engine {

RectTransform& RectTransform::Create(Scene& scene, std::string name, RectTransform* parent) {
    GameObject& go = scene.CreateObject(std::move(name), parent ? &parent->GetTransform() : nullptr);
    return go.AddComponent<RectTransform>();
}

RectTransform* RectTransform::ParentRect() const {
    Transform* p = GetTransform().Parent();
    return p ? p->Owner().GetComponent<RectTransform>() : nullptr;
}

UIRect RectTransform::ParentLocalRect() const {
    const RectTransform* p = ParentRect();
    return p ? p->Rect() : UIRect{};
}

Vec2 RectTransform::ParentSize() const {
    return ParentLocalRect().Size();
}

UIRect RectTransform::Rect() const {
    const Vec2 parent = ParentSize();
    // For anchors 0 to 1 across a parent 200 wide, SizeDelta.x -40 gives a width of 160; with
    // Pivot.x 0.5 the rectangle starts at x = -80.
    const Vec2 size{(AnchorMax.x - AnchorMin.x) * parent.x + SizeDelta.x,
                    (AnchorMax.y - AnchorMin.y) * parent.y + SizeDelta.y};
    return {-Pivot.x * size.x, -Pivot.y * size.y, size.x, size.y};
}

Vec2 RectTransform::LocalPivotPosition() const {
    const UIRect parent = ParentLocalRect();
    // Interpolates between the anchors by the pivot. With parent.x -100, width 200, anchors 0.25
    // and 0.75 and pivot 0.5, the reference is x = 0.
    const Vec2 anchorRef{parent.x + parent.width * (AnchorMin.x + (AnchorMax.x - AnchorMin.x) * Pivot.x),
                         parent.y + parent.height * (AnchorMin.y + (AnchorMax.y - AnchorMin.y) * Pivot.y)};
    return anchorRef + AnchoredPosition;
}

Mat4 RectTransform::LocalMatrix() const {
    const Transform& t = GetTransform();
    const Vec3 offset = t.LocalPosition();
    const Vec2 p = LocalPivotPosition();
    // Rect has the pivot at its origin, so rotation and scale turn about the pivot before the
    // translation moves it into place. The Transform's z offset is dropped.
    return Mat4::TRS({p.x + offset.x, p.y + offset.y, 0.0f}, t.LocalEulerAngles(), t.LocalScale());
}

Mat4 RectTransform::CanvasMatrix() const {
    const Mat4 local = LocalMatrix();
    const RectTransform* parent = ParentRect();
    return parent ? parent->CanvasMatrix() * local : local;
}

std::array<Vec2, 4> RectTransform::WorldCorners() const {
    const UIRect r = Rect();
    const Mat4 m = CanvasMatrix();
    return {m.MultiplyPoint({r.x, r.y, 0}).XY(), m.MultiplyPoint({r.x, r.y + r.height, 0}).XY(),
            m.MultiplyPoint({r.x + r.width, r.y + r.height, 0}).XY(), m.MultiplyPoint({r.x + r.width, r.y, 0}).XY()};
}

UIRect RectTransform::CanvasRect() const {
    const auto c = WorldCorners();
    // After rotation or a negative scale, any corner can be the extreme one, so all four are
    // compared.
    Vec2 lo = c[0], hi = c[0];
    for (const Vec2& v : c) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y)};
    }
    return UIRect::FromMinMax(lo, hi);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Vec2 parent = ParentSize();
    if (axis == Axis::Horizontal) {
        // Solves the size formula in Rect for SizeDelta: a size of 150 with anchors 0 to 1 in a
        // 200-wide parent stores -50. The result holds for the parent's present size; a stretched
        // element still follows later changes.
        SizeDelta.x = size - (AnchorMax.x - AnchorMin.x) * parent.x;
    } else {
        SizeDelta.y = size - (AnchorMax.y - AnchorMin.y) * parent.y;
    }
}

void RectTransform::SetFixed(Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size) {
    AnchorMin = AnchorMax = anchor;
    Pivot = pivot;
    AnchoredPosition = position;
    SizeDelta = size;
}

void RectTransform::SetStretch(float left, float bottom, float right, float top) {
    AnchorMin = {0, 0};
    AnchorMax = {1, 1};
    Pivot = {0.5f, 0.5f};
    SizeDelta = {-(left + right), -(bottom + top)};
    // Unequal margins shift the centre by half their difference. With left 10, right 30 and a
    // parent 200 wide, the width is 160 and the offset -10, so the element spans 10 to 170 from
    // the parent's left edge.
    AnchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
}

}  // namespace Quorvel::Engine
