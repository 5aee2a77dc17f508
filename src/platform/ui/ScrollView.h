#pragma once
// A scrolling area: a viewport (this object's rectangle unless Viewport is
// set) showing a larger Content rectangle that the pointer drags. Released
// content keeps moving with inertia that decays by DecelerationRate per
// second; beyond an edge it stretches elastically while dragged and springs
// back when released (Elastic), stops at the edge (Clamped) or runs free
// (Unrestricted). Positions are normalized: 0 is the left/bottom end, 1 the
// right/top end. The viewport clips its children (a RectMask2D is added to it).
// Motion follows unscaled time, so a paused game still scrolls.

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UIRect.h"

namespace Quorvel::Engine {

class RectTransform;

class ScrollView final : public Component, public PointerHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> Content;
    Ref<RectTransform> Viewport;
    bool Horizontal = true;
    bool Vertical = true;
    MovementType Movement = MovementType::Elastic;
    /// Seconds of the spring back from an elastic edge.
    float Elasticity = 0.1f;
    bool Inertia = true;
    /// Fraction of the velocity kept after one second.
    float DecelerationRate = 0.135f;

    /// Raised with the normalized position whenever the content moved.
    Event<Vec2> OnValueChanged;

    Vec2 Velocity() const { return velocity; }
    void SetVelocity(Vec2 v) { velocity = v; }
    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return dragging; }

    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 value);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedAxis(0, v); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedAxis(1, v); }

    std::uint32_t HandledPointerEvents() const override {
        return InitializePotentialDragEvent | BeginDragEvent | DragEvent | EndDragEvent;
    }
    void OnInitializePotentialDrag(const PointerEventData&) override;
    /// A one-axis scroll view takes only drags that start mostly along its axis.
    bool AcceptsDrag(Vec2 delta) const override;
    void OnBeginDrag(const PointerEventData&) override;
    void OnDrag(const PointerEventData&) override;
    void OnEndDrag(const PointerEventData&) override;

    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

    /// Advances inertia and the elastic spring by `dt` seconds (LateUpdate uses the unscaled frame time).
    void Step(float dt);

private:
    RectTransform* ViewRect() const;
    UIRect ViewBounds() const;
    /// Content bounds in canvas units, grown to the view's size when smaller (around the content's pivot).
    UIRect ContentBounds() const;
    /// How far the content, moved by `delta`, must move back to sit inside the view.
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentPosition(Vec2 position);
    void SetNormalizedAxis(int axis, float value);
    static float RubberDelta(float overStretching, float viewSize);

    Vec2 velocity{};
    Vec2 pointerStart{};
    Vec2 contentStart{};
    Vec2 previousPosition{};
    bool dragging = false;
    bool hasPrevious = false;
};

}  // namespace Quorvel::Engine
