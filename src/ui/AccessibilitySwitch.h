#pragma once
// One accessibility row of the settings popup: an on and an off button; the
// one matching the stored choice is lit. Which choice it switches is its Kind.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quorvel::Engine {
class Button;
}

namespace Quorvel {

enum class EAccessibilityOption { ColorBlindPalette, ReducedMotion, LargerText };

class AccessibilitySwitch : public Engine::Component {
public:
    EAccessibilityOption Kind = EAccessibilityOption::ColorBlindPalette;
    Engine::Ref<Engine::Button> OnButton;
    Engine::Ref<Engine::Button> OffButton;

    void Awake() override;
    void OnEnable() override { Refresh(); }
    void Set(bool on);
    bool IsOn() const;
    /// Lights the button of the stored choice.
    void Refresh();
};

}  // namespace Quorvel
