#pragma once
// A clickable element. OnClick is raised when a pointer goes down and comes
// up on the button without turning into a drag, while the button and every
// canvas group above it are interactable. While pressed, the target graphic
// is tinted with PressedColor and the object is scaled by PressScale; a
// non-interactable button shows DisabledColor.

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"

namespace Quorvel::Engine {

class Button : public Component, public PointerHandler {
public:
    Event<> OnClick;
    bool Interactable = true;
    /// The graphic that shows the state; the Graphic on this object when unset.
    Ref<Graphic> TargetGraphic;
    Color NormalColor = Color::White();
    Color PressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color DisabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    /// Scale factor applied while pressed (1 keeps the size).
    float PressScale = 0.95f;

    bool IsInteractable() const;
    bool IsPressed() const { return pressed && inside; }

    std::uint32_t HandledPointerEvents() const override {
        return PointerDownEvent | PointerUpEvent | PointerEnterEvent | PointerExitEvent | PointerClickEvent;
    }
    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;
    void OnPointerEnter(const PointerEventData&) override;
    void OnPointerExit(const PointerEventData&) override;
    void OnPointerClick(const PointerEventData&) override;

    void LateUpdate() override;
    void OnDisable() override;

protected:
    /// Runs when a click is accepted; raises OnClick.
    virtual void Press();

private:
    void ApplyVisuals();
    Graphic* Target() const;

    bool pressed = false;
    bool inside = false;
    bool scaled = false;
    Vec3 baseScale{1, 1, 1};
};

}  // namespace Quorvel::Engine
