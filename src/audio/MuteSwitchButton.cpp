/*
 * Keeps a switch button's icon in step with its mute state. A click only raises the event; the
 * tint changes when that event comes back to the listener from Awake.
 */
#include "audio/MuteSwitchButton.h"

namespace Quorvel {

void MuteSwitchButton::Awake() {
    SwitchEvent().AddListener(this, [this](bool muted) { Refresh(muted); });
}

void MuteSwitchButton::OnEnable() {
    Refresh(CurrentlyMuted());
}

void MuteSwitchButton::Start() {
    if (Engine::Button* b = GetButton()) b->OnClick.AddListener(this, [this] { SwitchEvent().Invoke(AsMute); });
}

Engine::Button* MuteSwitchButton::GetButton() {
    if (!button) button = Engine::Ref<Engine::Button>(GetComponent<Engine::Button>());
    return button.Get();
}

void MuteSwitchButton::Refresh(bool muted) {
    // With AsMute false, the "on" button is lit while muted is false and dims once it turns true.
    lit = AsMute == muted;
    if (Icon) Icon->Tint = lit ? LitColor : DimColor;
}

void MuteSwitchButton::Light(const Engine::Ref<Engine::Button>& choice, bool lit) {
    Engine::Button* b = choice.Get();
    if (!b) return;
    if (auto* face = dynamic_cast<Engine::Image*>(b->TargetGraphic.Get())) face->Tint = lit ? LitColor : DimColor;
}

}  // namespace Quorvel
