/*
 * Turns pointer events into the pressed and inside flags and derives the tint and scale from them
 * in ApplyVisuals. That method runs after each down, up, enter and exit event and again in
 * LateUpdate, so it has to give the same result when repeated.
 */
#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace Quorvel::Engine {

bool Button::IsInteractable() const {
    return Interactable && IsActiveAndEnabled() && CanvasGroup::InteractableOf(Owner());
}

Graphic* Button::Target() const {
    if (Graphic* g = TargetGraphic.Get()) return g;
    return GetComponent<Graphic>();
}

void Button::ApplyVisuals() {
    const bool interactable = IsInteractable();
    if (Graphic* g = Target()) g->StateTint = !interactable ? DisabledColor : IsPressed() ? PressedColor : NormalColor;
    const bool wantScaled = interactable && IsPressed() && PressScale != 1.0f;
    Transform& t = GetTransform();
    // The scaled flag makes the change happen once per press. Without it every LateUpdate would
    // shrink the object again, from 0.95 to 0.9025 and so on, and baseScale would lose the
    // original size.
    if (wantScaled && !scaled) {
        baseScale = t.LocalScale();
        t.SetLocalScale({baseScale.x * PressScale, baseScale.y * PressScale, baseScale.z});
        scaled = true;
    } else if (!wantScaled && scaled) {
        t.SetLocalScale(baseScale);
        scaled = false;
    }
}

void Button::OnPointerDown(const PointerEventData&) {
    pressed = true;
    inside = true;
    ApplyVisuals();
}

void Button::OnPointerUp(const PointerEventData&) {
    pressed = false;
    ApplyVisuals();
}

void Button::OnPointerEnter(const PointerEventData&) {
    inside = true;
    ApplyVisuals();
}

void Button::OnPointerExit(const PointerEventData&) {
    inside = false;
    ApplyVisuals();
}

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) Press();
}

void Button::Press() {
    OnClick.Invoke();
}

void Button::LateUpdate() {
    // Interactable may be switched by code or by a canvas group at any time.
    ApplyVisuals();
}

// Resets the look directly, because ApplyVisuals gives DisabledColor to a button that is not
// active and enabled.
void Button::OnDisable() {
    pressed = false;
    inside = false;
    if (scaled) {
        GetTransform().SetLocalScale(baseScale);
        scaled = false;
    }
    if (Graphic* g = Target()) g->StateTint = NormalColor;
}

}  // namespace Quorvel::Engine
