// What the screen shows, read the way pointer dispatch reads it: the same
// canvases, the same drawing order and the same raycast rules, so a tool that
// asks "can a player see and tap this" gets the answer a real tap would.

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIRenderer.h"
#include "platform/ui/UISoftMask.h"
#include "platform/ui/UISystem.h"

namespace Quorvel::Engine {

namespace {

// Drawing order inside one canvas: parents before children, siblings in order; a Canvas below is its own root.
void CollectDrawn(RectTransform& node, bool isRoot, std::vector<RectTransform*>& out) {
    GameObject& go = node.Owner();
    if (!go.ActiveInHierarchy()) return;
    if (!isRoot && go.GetComponent<Canvas>()) return;
    out.push_back(&node);
    for (Transform* child : go.GetTransform().Children()) {
        if (RectTransform* rt = child->Owner().GetComponent<RectTransform>()) CollectDrawn(*rt, false, out);
    }
}

enum class WalkState { Before, Inside, After };

// True once one of `hits` is met after `element`'s subtree has been left: it is drawn over the element.
bool HitDrawnAfter(const GameObject& node, bool isRoot, const GameObject& element,
                   const std::vector<const GameObject*>& hits, WalkState& state) {
    if (!node.ActiveInHierarchy()) return false;
    if (!isRoot && node.GetComponent<Canvas>()) return false;
    if (&node == &element) {
        state = WalkState::Inside;
    } else if (state == WalkState::After && std::find(hits.begin(), hits.end(), &node) != hits.end()) {
        return true;
    }
    for (const Transform* child : node.GetTransform().Children()) {
        if (HitDrawnAfter(child->Owner(), false, element, hits, state)) return true;
    }
    if (&node == &element) state = WalkState::After;
    return false;
}

bool Masks(const GameObject& go) {
    const auto* rect = go.GetComponent<RectMask2D>();
    const auto* soft = go.GetComponent<UISoftMask>();
    return (rect && rect->Enabled()) || (soft && soft->Enabled());
}

}  // namespace

Canvas* UISystem::DrawingCanvas(const GameObject& object) {
    Canvas* canvas = object.GetComponentInParent<Canvas>();
    return canvas && canvas->IsActiveAndEnabled() ? canvas : nullptr;
}

std::vector<RectTransform*> UISystem::DrawnElements() const {
    std::vector<RectTransform*> out;
    for (Canvas* canvas : SortedCanvases()) CollectDrawn(canvas->Rect(), true, out);
    return out;
}

std::vector<Component*> UISystem::TapTargets() const {
    constexpr std::uint32_t taps = PointerDownEvent | PointerUpEvent | PointerClickEvent;
    std::vector<Component*> out;
    for (RectTransform* element : DrawnElements()) {
        for (const auto& c : element->Owner().Components()) {
            if (c->IsDestroying() || !c->IsActiveAndEnabled()) continue;
            if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && (h->HandledPointerEvents() & taps))
                out.push_back(c.get());
        }
    }
    return out;
}

std::optional<UIRect> UISystem::ScreenRectOf(const RectTransform& element) {
    const Canvas* canvas = DrawingCanvas(element.Owner());
    if (!canvas) return std::nullopt;
    const UIRect r = element.CanvasRect();
    const Vec2 topLeft = canvas->CanvasToScreen({r.x, r.y + r.height});
    const float s = canvas->ScaleFactor();
    return UIRect{topLeft.x, topLeft.y, r.width * s, r.height * s};
}

bool UISystem::IsShownAt(const GameObject& element, Vec2 screen, float minAlpha) const {
    Canvas* canvas = DrawingCanvas(element);
    if (!canvas || !element.ActiveInHierarchy()) return false;
    if (CanvasGroup::AlphaOf(element) <= minAlpha) return false;
    const Vec2 point = canvas->ScreenToCanvas(screen);
    // A mask clips what lies below it, up to and including the canvas's root.
    const Transform* t = &element == &canvas->Owner() ? nullptr : element.GetTransform().Parent();
    for (; t; t = t->Parent()) {
        const GameObject& above = t->Owner();
        if (Masks(above)) {
            const auto* rect = above.GetComponent<RectTransform>();
            if (rect && !rect->CanvasRect().Contains(point)) return false;
        }
        if (&above == &canvas->Owner()) break;
    }
    const std::vector<Canvas*> sorted = SortedCanvases();
    const auto own = std::find(sorted.begin(), sorted.end(), canvas);
    if (own == sorted.end()) return false;
    std::vector<Graphic*> hits;
    auto seen = [&hits] {
        std::erase_if(hits, [](const Graphic* g) { return g->Tint.a <= 0.001f; });
        return !hits.empty();
    };
    for (auto it = own + 1; it != sorted.end(); ++it) {
        UIRenderer::RaycastAll(**it, (*it)->ScreenToCanvas(screen), hits);
        if (seen()) return false;
    }
    UIRenderer::RaycastAll(*canvas, point, hits);
    if (!seen()) return true;
    std::vector<const GameObject*> hitObjects;
    for (const Graphic* g : hits) hitObjects.push_back(&g->Owner());
    WalkState state = WalkState::Before;
    return !HitDrawnAfter(canvas->Owner(), true, element, hitObjects, state);
}

}  // namespace Quorvel::Engine
