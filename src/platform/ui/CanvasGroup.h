#pragma once
// Controls a whole subtree: Alpha multiplies the opacity of every graphic
// below (nested groups multiply), Interactable false disables the buttons
// below, BlocksRaycasts false lets pointers pass through the subtree.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace Quorvel::Engine {

class CanvasGroup final : public Component {
public:
    float Alpha = 1.0f;
    bool Interactable = true;
    bool BlocksRaycasts = true;

    /// Product of the alphas of every enabled group on this object and its ancestors.
    static float AlphaOf(const GameObject& object) {
        float a = 1.0f;
        for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
            if (const CanvasGroup* g = t->Owner().GetComponent<CanvasGroup>(); g && g->Enabled()) a *= g->Alpha;
        }
        return a;
    }
    /// False when an enabled group on this object or an ancestor is not interactable.
    static bool InteractableOf(const GameObject& object) {
        for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
            if (const CanvasGroup* g = t->Owner().GetComponent<CanvasGroup>(); g && g->Enabled() && !g->Interactable)
                return false;
        }
        return true;
    }
};

}  // namespace Quorvel::Engine
