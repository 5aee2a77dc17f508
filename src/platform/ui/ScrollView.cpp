/*
 * Scrolls by writing Content's AnchoredPosition from three places: pointer drags, the normalized
 * setters and Step. ViewBounds and ContentBounds supply rectangles in canvas units, and
 * CalculateOffset compares them to find how far the content has left the view. A drag runs from
 * OnBeginDrag, which stores the start positions, through OnDrag to OnEndDrag. While it lasts, Step
 * measures the velocity that it later uses to glide or spring back.
 */
#include "platform/ui/ScrollView.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"

namespace Quorvel::Engine {

namespace {
float& Axis(Vec2& v, int a) {
    return a == 0 ? v.x : v.y;
}
float Axis(const Vec2& v, int a) {
    return a == 0 ? v.x : v.y;
}
}  // namespace

void ScrollView::Start() {
    RectTransform* view = ViewRect();
    if (view && !view->Owner().GetComponent<RectMask2D>()) view->Owner().AddComponent<RectMask2D>();
}

// Viewport wins if set, otherwise this object's own rectangle. The result can be null, which
// ViewBounds turns into an empty rectangle.
RectTransform* ScrollView::ViewRect() const {
    if (RectTransform* v = Viewport.Get()) return v;
    return GetComponent<RectTransform>();
}

UIRect ScrollView::ViewBounds() const {
    RectTransform* v = ViewRect();
    return v ? v->CanvasRect() : UIRect{};
}

UIRect ScrollView::ContentBounds() const {
    RectTransform* c = Content.Get();
    if (!c) return {};
    UIRect b = c->CanvasRect();
    const UIRect view = ViewBounds();
    if (b.width < view.width) {
        const float excess = view.width - b.width;
        // The growth is split by the pivot. Content 60 wide in a view of 100 with pivot 0.5 moves
        // its left edge 20 to the left and becomes 100 wide, so small content rests where its
        // pivot places it.
        b.x -= excess * c->Pivot.x;
        b.width = view.width;
    }
    if (b.height < view.height) {
        const float excess = view.height - b.height;
        b.y -= excess * c->Pivot.y;
        b.height = view.height;
    }
    return b;
}

// The result is the correction to add. If the left edge would land at 10 while the view starts at
// 0, x is -10. Axes that are switched off and Unrestricted movement give 0.
Vec2 ScrollView::CalculateOffset(Vec2 delta) const {
    Vec2 offset{};
    if (Movement == MovementType::Unrestricted) return offset;
    const UIRect view = ViewBounds();
    const UIRect content = ContentBounds();
    const bool enabled[2] = {Horizontal, Vertical};
    for (int a = 0; a < 2; ++a) {
        if (!enabled[a]) continue;
        const float min = Axis(content.Min(), a) + Axis(delta, a);
        const float max = Axis(content.Max(), a) + Axis(delta, a);
        const float viewMin = Axis(view.Min(), a), viewMax = Axis(view.Max(), a);
        if (a == 0) {
            if (min > viewMin) {
                Axis(offset, a) = viewMin - min;
            } else if (max < viewMax) {
                Axis(offset, a) = viewMax - max;
            }
        } else {
            // Vertical content is anchored at the top: the top edge wins.
            if (max < viewMax) {
                Axis(offset, a) = viewMax - max;
            } else if (min > viewMin) {
                Axis(offset, a) = viewMin - min;
            }
        }
    }
    return offset;
}

// Damps an overshoot so that it approaches viewSize but never passes it: 100 over in a view of 100
// gives (1 - 1 / 1.55) x 100, about 35.5. The sign of the overshoot is kept.
float ScrollView::RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0.0f;
    return (1.0f - 1.0f / (std::fabs(over) * 0.55f / viewSize + 1.0f)) * viewSize * Mathf::Sign(over);
}

void ScrollView::SetContentPosition(Vec2 position) {
    RectTransform* c = Content.Get();
    if (!c) return;
    if (!Horizontal) position.x = c->AnchoredPosition.x;
    if (!Vertical) position.y = c->AnchoredPosition.y;
    // Listeners are called only for a real change, so a resting view does not raise the event each
    // frame.
    if (position == c->AnchoredPosition) return;
    c->AnchoredPosition = position;
    OnValueChanged.Invoke(NormalizedPosition());
}

Vec2 ScrollView::NormalizedPosition() const {
    const UIRect view = ViewBounds();
    const UIRect content = ContentBounds();
    Vec2 n{};
    for (int a = 0; a < 2; ++a) {
        const float range = Axis(content.Size(), a) - Axis(view.Size(), a);
        // Nothing to scroll on this axis, and dividing by the range would fail, so the result is
        // one of the two ends.
        if (range <= 0.0f) {
            Axis(n, a) = Axis(view.Min(), a) > Axis(content.Min(), a) ? 1.0f : 0.0f;
            continue;
        }
        // With the view starting at 0 and 100 wide, and content starting at -50 and 300 wide, the
        // range is 200 and the result 0.25.
        Axis(n, a) = (Axis(view.Min(), a) - Axis(content.Min(), a)) / range;
    }
    return n;
}

// Inverse of NormalizedPosition: value 0.25 with a range of 200 puts the content's low edge 50
// below the view's. The value is not clamped, and the axis moves even if Horizontal or Vertical is
// off. A move under 0.001 returns early and leaves the velocity alone.
void ScrollView::SetNormalizedAxis(int axis, float value) {
    RectTransform* c = Content.Get();
    if (!c) return;
    const UIRect view = ViewBounds();
    const UIRect content = ContentBounds();
    const float range = Axis(content.Size(), axis) - Axis(view.Size(), axis);
    const float newMin = Axis(view.Min(), axis) - value * range;
    const float delta = newMin - Axis(content.Min(), axis);
    if (std::fabs(delta) < 0.001f) return;
    c->AnchoredPosition = axis == 0 ? Vec2{c->AnchoredPosition.x + delta, c->AnchoredPosition.y}
                                    : Vec2{c->AnchoredPosition.x, c->AnchoredPosition.y + delta};
    velocity = {};
    OnValueChanged.Invoke(NormalizedPosition());
}

// Each axis that moves raises OnValueChanged separately, so one call can raise it twice.
void ScrollView::SetNormalizedPosition(Vec2 value) {
    SetNormalizedAxis(0, value.x);
    SetNormalizedAxis(1, value.y);
}

void ScrollView::OnInitializePotentialDrag(const PointerEventData&) {
    // Pressing on gliding content stops it, even if no drag follows.
    velocity = {};
}

bool ScrollView::AcceptsDrag(Vec2 delta) const {
    // With both axes on every drag is taken, with both off none. An exact diagonal counts as
    // sideways.
    if (Horizontal == Vertical) return Horizontal;
    const bool sideways = std::fabs(delta.x) >= std::fabs(delta.y);
    return Horizontal ? sideways : !sideways;
}

void ScrollView::OnBeginDrag(const PointerEventData& e) {
    RectTransform* c = Content.Get();
    if (!c || !IsActiveAndEnabled()) return;
    pointerStart = e.canvasPosition;
    contentStart = c->AnchoredPosition;
    dragging = true;
}

void ScrollView::OnDrag(const PointerEventData& e) {
    RectTransform* c = Content.Get();
    if (!dragging || !c) return;
    // Measured from the drag's start rather than added up per event, so content held back at an
    // edge lines up with the pointer again when it returns.
    Vec2 position = contentStart + (e.canvasPosition - pointerStart);
    // The bounds reflect the current position, so CalculateOffset needs the change from there, not
    // the absolute target.
    const Vec2 offset = CalculateOffset(position - c->AnchoredPosition);
    position += offset;
    if (Movement == MovementType::Elastic) {
        const UIRect view = ViewBounds();
        // The offset has already pulled the content back to the edge; this lets part of the
        // stretch return. Dragged 100 past the left edge of a view 100 wide, the offset is -100
        // and the content ends about 35.5 past it.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.height);
    }
    SetContentPosition(position);
}

void ScrollView::OnEndDrag(const PointerEventData&) {
    dragging = false;
}

void ScrollView::OnDisable() {
    dragging = false;
    velocity = {};
    // Otherwise the first drag step after enabling again could measure velocity from an old
    // position.
    hasPrevious = false;
}

void ScrollView::LateUpdate() {
    Step(Time::UnscaledDeltaTime());
}

void ScrollView::Step(float dt) {
    RectTransform* c = Content.Get();
    // A zero dt must stop here, since the velocity below is divided by it.
    if (!c || dt <= 0.0f) return;
    const Vec2 offset = CalculateOffset({});
    if (!dragging && (offset != Vec2{} || velocity != Vec2{})) {
        Vec2 position = c->AnchoredPosition;
        for (int a = 0; a < 2; ++a) {
            if (Movement == MovementType::Elastic && Axis(offset, a) != 0) {
                float speed = Axis(velocity, a);
                // The spring's target is the current position plus the offset, which is the edge.
                // SmoothDamp updates speed, so a glide that runs past the edge carries its
                // velocity into the spring.
                Axis(position, a) =
                    Mathf::SmoothDamp(Axis(c->AnchoredPosition, a), Axis(c->AnchoredPosition, a) + Axis(offset, a),
                                      speed, Elasticity, 1e30f, dt);
                if (std::fabs(speed) < 1.0f) speed = 0.0f;
                Axis(velocity, a) = speed;
            } else if (Inertia) {
                // Raising the rate to dt makes the decay independent of frame rate: at 0.135, a
                // velocity of 1000 is 135 after one second. Below 1 unit per second it snaps to 0
                // so motion ends.
                Axis(velocity, a) *= std::pow(DecelerationRate, dt);
                if (std::fabs(Axis(velocity, a)) < 1.0f) Axis(velocity, a) = 0.0f;
                Axis(position, a) += Axis(velocity, a) * dt;
            } else {
                Axis(velocity, a) = 0.0f;
            }
        }
        if (Movement == MovementType::Clamped) {
            // Checks the new position before applying it, so the content lands on the edge and
            // loses its velocity on that axis only.
            const Vec2 back = CalculateOffset(position - c->AnchoredPosition);
            position += back;
            if (back.x != 0) velocity.x = 0;
            if (back.y != 0) velocity.y = 0;
        }
        SetContentPosition(position);
    }
    if (dragging && Inertia && hasPrevious) {
        const Vec2 newVelocity = (c->AnchoredPosition - previousPosition) / dt;
        // Blends in the measured velocity gradually, 20% for a dt of 0.02, so one jerky frame
        // before release does not set the whole glide.
        velocity = Mathf::Lerp(velocity, newVelocity, dt * 10.0f);
    }
    if (!Horizontal) velocity.x = 0;
    if (!Vertical) velocity.y = 0;
    previousPosition = c->AnchoredPosition;
    hasPrevious = true;
}

}  // namespace Quorvel::Engine
