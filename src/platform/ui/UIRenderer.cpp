/*
 * Draws a canvas by one recursive walk and answers raycasts by a second one that follows the same
 * order. While drawing, each element's batches pass from local to canvas units and then to screen
 * pixels, and join a pending run that is flushed when texture, blend mode or clip changes. What a
 * parent hands down travels in a State passed by value, so siblings cannot affect each other. The
 * canvas pointer, the scratch list and the pending run are shared by all visits and hold good only
 * while DrawCanvas runs. Raycasts use none of them, which is why they can be static.
 */
#include "platform/ui/UIRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISoftMask.h"

namespace Quorvel::Engine {

namespace {
// Axis-aligned box around the rectangle after the transform. A rotated element gets a larger box:
// 100 x 50 turned by 90 degrees gives 50 x 100, and a 100 x 100 square turned by 45 degrees about
// 141 x 141.
UIRect Bounds(const Mat4& m, const UIRect& r) {
    const Vec2 c[4] = {m.MultiplyPoint({r.x, r.y, 0}).XY(), m.MultiplyPoint({r.x, r.y + r.height, 0}).XY(),
                       m.MultiplyPoint({r.x + r.width, r.y + r.height, 0}).XY(),
                       m.MultiplyPoint({r.x + r.width, r.y, 0}).XY()};
    Vec2 lo = c[0], hi = c[0];
    for (const Vec2& v : c) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y)};
    }
    return UIRect::FromMinMax(lo, hi);
}

// No clip means unlimited, so the first mask supplies its whole rectangle; each nested mask can
// only shrink it.
std::optional<UIRect> Narrow(const std::optional<UIRect>& clip, const UIRect& r) {
    return clip ? UIRect::Intersect(*clip, r) : r;
}
}  // namespace

void UIRenderer::DrawCanvas(Canvas& c) {
    canvas = &c;
    context.metrics = UITextMetrics(&device);
    context.scale = c.ScaleFactor();
    context.textScale = TextScale;
    Visit(c.Rect(), Mat4::Identity(), State{});
    // The last run is still pending here and Flush reads the canvas's scale, so this must come
    // before the pointer is cleared.
    Flush();
    // Flush leaves the clip of the last run set on the device; without this, whatever draws next
    // would be cut by it.
    device.SetClipRect(nullptr);
    canvas = nullptr;
}

void UIRenderer::Visit(RectTransform& node, const Mat4& parentMatrix, State state) {
    GameObject& go = node.Owner();
    if (!go.ActiveInHierarchy()) return;
    // The root's own matrix is left out, so everything below it is measured in canvas units.
    const Mat4 matrix = &node == &canvas->Rect() ? Mat4::Identity() : parentMatrix * node.LocalMatrix();
    if (const CanvasGroup* group = go.GetComponent<CanvasGroup>(); group && group->Enabled()) {
        state.alpha *= group->Alpha;
    }
    // Alpha only multiplies on the way down, so a zero here stays zero for the whole subtree.
    if (state.alpha <= 0.0f) return;

    std::vector<const UIMeshEffect*> effects;
    for (const auto& comp : go.Components()) {
        if (auto* e = dynamic_cast<const UIMeshEffect*>(comp.get()); e && e->Enabled() && !e->IsDestroying()) {
            effects.push_back(e);
        }
    }
    const UIRect local = node.Rect();
    const UIRect canvasBounds = Bounds(matrix, local);
    // Added before the graphic is built, so a soft mask fades its own object too. The RectMask2D
    // step comes after the graphic and clips only the children.
    if (const UISoftMask* soft = go.GetComponent<UISoftMask>(); soft && soft->Enabled()) {
        state.softMasks.emplace_back(soft, canvasBounds);
    }

    if (Graphic* g = go.GetComponent<Graphic>(); g && g->Enabled()) {
        // One list serves every visit. That works because the loop over it ends before the
        // recursion into the children refills it.
        scratch.clear();
        g->BuildBatches(context, scratch);
        const float scale = canvas->ScaleFactor();
        const float screenH = static_cast<float>(canvas->ScreenHeight());
        for (UIBatch& batch : scratch) {
            // Effects work in the element's local units, so they run before the matrix: the
            // element's own first, then the inherited ones, outermost ancestor first.
            for (const UIMeshEffect* e : effects) e->ModifyMesh(batch.mesh, local);
            for (const UIMeshEffect* e : state.inheritedEffects) e->ModifyMesh(batch.mesh, local);
            const Color tint = g->StateTint;
            for (Vertex& v : batch.mesh.Vertices) {
                v.color = v.color * tint;
                v.color.a *= state.alpha;
                v.position = matrix.MultiplyPoint({v.position.x, v.position.y, 0}).XY();
            }
            // Mask rectangles are in canvas units, so fading has to happen after the matrix and
            // before the scaling to pixels.
            for (const auto& [mask, rect] : state.softMasks) mask->Apply(batch.mesh, rect);
            // Canvas y points up and screen y down. With scale 2 and a screen height of 1080,
            // canvas point (10, 20) lands on pixel (20, 1040).
            for (Vertex& v : batch.mesh.Vertices) v.position = {v.position.x * scale, screenH - v.position.y * scale};
            Emit(batch, state.clip);
        }
    }

    if (const RectMask2D* mask = go.GetComponent<RectMask2D>(); mask && mask->Enabled()) {
        state.clip = Narrow(state.clip, canvasBounds);
        if (state.clip->width <= 0 || state.clip->height <= 0) return;
    }
    for (const UIMeshEffect* e : effects) {
        // Handed on only after this element's graphic is done; otherwise the effect would be
        // applied to it twice.
        if (e->IncludeChildren) state.inheritedEffects.push_back(e);
    }
    for (Transform* child : go.GetTransform().Children()) {
        // A Canvas below is a screen root of its own, drawn in its sorting order.
        if (child->Owner().GetComponent<Canvas>()) continue;
        if (RectTransform* rt = child->Owner().GetComponent<RectTransform>()) Visit(*rt, matrix, state);
    }
}

void UIRenderer::Emit(const UIBatch& batch, const std::optional<UIRect>& clip) {
    // Leaving before the comparison keeps an empty batch from splitting a run that could stay one
    // draw call.
    if (batch.mesh.Empty()) return;
    if (!pending.empty() && (batch.texture != pendingTexture || batch.blend != pendingBlend || clip != pendingClip)) {
        Flush();
    }
    pendingTexture = batch.texture;
    pendingBlend = batch.blend;
    pendingClip = clip;
    pending.insert(pending.end(), batch.mesh.Vertices.begin(), batch.mesh.Vertices.end());
}

void UIRenderer::Flush() {
    if (pending.empty()) return;
    if (pendingClip) {
        const float s = canvas->ScaleFactor();
        const UIRect& c = *pendingClip;
        // The pixel rectangle starts at its top-left corner, which is y + height in canvas units.
        // With scale 2 and screen height 1080, the clip (10, 20, 100, 50) becomes x 20, y 940,
        // width 200, height 100.
        const RectF pixels{c.x * s, static_cast<float>(canvas->ScreenHeight()) - (c.y + c.height) * s, c.width * s,
                           c.height * s};
        device.SetClipRect(&pixels);
    } else {
        device.SetClipRect(nullptr);
    }
    device.DrawGeometry(pending, {}, pendingTexture, pendingBlend);
    pending.clear();
}

namespace {
// Hands every raycast target under `point` to `hit` in drawing order, so the last one is the topmost.
template <class Hit>
void RaycastVisit(RectTransform& node, const Mat4& parentMatrix, Vec2 point, bool isRoot, Hit& hit) {
    GameObject& go = node.Owner();
    if (!go.ActiveInHierarchy()) return;
    // A group that lets raycasts through takes its whole subtree out of the test. Alpha plays no
    // part, so a group faded to 0 still catches pointers while it blocks raycasts.
    if (const CanvasGroup* group = go.GetComponent<CanvasGroup>(); group && group->Enabled() && !group->BlocksRaycasts)
        return;
    const Mat4 matrix = isRoot ? Mat4::Identity() : parentMatrix * node.LocalMatrix();
    // Moving the point into local space, not the element into canvas space, keeps the tests exact
    // for rotated and scaled elements.
    const Vec2 local = matrix.InverseAffine().MultiplyPoint({point.x, point.y, 0}).XY();
    if (Graphic* g = go.GetComponent<Graphic>(); g && g->Enabled() && g->RaycastTarget && g->HitTest(local)) hit(g);
    const bool masks = (go.GetComponent<RectMask2D>() && go.GetComponent<RectMask2D>()->Enabled()) ||
                       (go.GetComponent<UISoftMask>() && go.GetComponent<UISoftMask>()->Enabled());
    // A point outside the mask cannot hit anything below it. Inside a soft mask's faded edge it
    // still counts as a hit.
    if (masks && !node.Rect().Contains(local)) return;
    for (Transform* child : go.GetTransform().Children()) {
        if (child->Owner().GetComponent<Canvas>()) continue;
        if (RectTransform* rt = child->Owner().GetComponent<RectTransform>())
            RaycastVisit(*rt, matrix, point, false, hit);
    }
}
}  // namespace

Graphic* UIRenderer::Raycast(Canvas& canvas, Vec2 canvasPoint) {
    // Only the topmost counts: no list is built (pointers are cast at every move).
    Graphic* top = nullptr;
    auto keepLast = [&top](Graphic* g) { top = g; };
    RaycastVisit(canvas.Rect(), Mat4::Identity(), canvasPoint, true, keepLast);
    return top;
}

// The list is not cleared, so entries from earlier calls stay in front of the new ones.
void UIRenderer::RaycastAll(Canvas& canvas, Vec2 canvasPoint, std::vector<Graphic*>& hits) {
    auto append = [&hits](Graphic* g) { hits.push_back(g); };
    RaycastVisit(canvas.Rect(), Mat4::Identity(), canvasPoint, true, append);
}

}  // namespace Quorvel::Engine
