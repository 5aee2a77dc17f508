/*
 * Connects a pair of buttons to one stored accessibility choice. A click runs Set, which writes
 * the choice through Accessibility and then calls Refresh to light the matching button. The
 * component keeps no copy of the choice.
 */
#include "ui/AccessibilitySwitch.h"

#include "audio/MuteSwitchButton.h"
#include "data/Accessibility.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Quorvel {

void AccessibilitySwitch::Awake() {
    // An unset button reference is skipped, so the other button still gets its listener.
    if (Engine::Button* on = OnButton.Get()) on->OnClick.AddListener(this, [this] { Set(true); });
    if (Engine::Button* off = OffButton.Get()) off->OnClick.AddListener(this, [this] { Set(false); });
}

bool AccessibilitySwitch::IsOn() const {
    switch (Kind) {
        case EAccessibilityOption::ColorBlindPalette:
            return Accessibility::ColorBlindPalette();
        case EAccessibilityOption::ReducedMotion:
            return Accessibility::ReducedMotion();
        case EAccessibilityOption::LargerText:
            return Accessibility::LargerText();
    }
    // Reached only if Kind holds a value outside the three options.
    return false;
}

void AccessibilitySwitch::Set(bool on) {
    switch (Kind) {
        case EAccessibilityOption::ColorBlindPalette:
            Accessibility::SetColorBlindPalette(on);
            break;
        case EAccessibilityOption::ReducedMotion:
            Accessibility::SetReducedMotion(on);
            break;
        case EAccessibilityOption::LargerText:
            Accessibility::SetLargerText(on);
            break;
    }
    // Refresh reads the choice back through IsOn, so the lights follow what is stored, not the
    // argument.
    Refresh();
}

void AccessibilitySwitch::Refresh() {
    const bool on = IsOn();
    MuteSwitchButton::LightChoice(OnButton, on);
    MuteSwitchButton::LightChoice(OffButton, !on);
}

}  // namespace Quorvel
