/*
 * Reads and writes three on/off choices as integers in the settings store, where any non-zero
 * value counts as on. The motion and text setters store first and then apply, because ApplyMotion
 * and ApplyTextScale read the choice back from the store.
 */
#include "data/Accessibility.h"

#include "data/GameSettings.h"
#include "platform/core/Runtime.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/UISystem.h"

namespace Quorvel::Accessibility {

bool ColorBlindPalette() {
    return GameSettings::Get(GameSettings::ColorBlindPalette) != 0;
}
bool ReducedMotion() {
    return GameSettings::Get(GameSettings::ReducedMotion) != 0;
}
bool LargerText() {
    return GameSettings::Get(GameSettings::LargerText) != 0;
}

void SetColorBlindPalette(bool on) {
    GameSettings::Set(GameSettings::ColorBlindPalette, on ? 1 : 0);
}
void SetReducedMotion(bool on) {
    GameSettings::Set(GameSettings::ReducedMotion, on ? 1 : 0);
    ApplyMotion();
}

void SetLargerText(bool on) {
    GameSettings::Set(GameSettings::LargerText, on ? 1 : 0);
    ApplyTextScale();
}

void ApplyMotion() {
    // Without a current Runtime nothing is applied, though the setter has already stored the
    // choice; ApplyMotion must then be called again once a Runtime is current.
    if (!Engine::Runtime::CurrentOrNull()) return;
    Engine::TweenSystem& tweens = Engine::TweenSystem::Current();
    const bool reduced = ReducedMotion();
    tweens.PunchShare = reduced ? GentlePunchShare : 1.0f;
    // Shakes of screen elements go with the camera's: none at all.
    tweens.ShakeShare = reduced ? 0.0f : 1.0f;
}

void ApplyTextScale() {
    Engine::Runtime* rt = Engine::Runtime::CurrentOrNull();
    if (Engine::UISystem* ui = rt ? Engine::UISystem::Of(*rt) : nullptr)
        ui->TextScale = LargerText() ? LargerTextScale : 1.0f;
}

}  // namespace Quorvel::Accessibility
