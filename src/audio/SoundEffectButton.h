/*
 * Binds the shared switch behaviour to sound effects: clicks raise SetSFXMute, and the state on
 * enable comes from the effects volume.
 */
#pragma once
// The effects switch button (see MuteSwitchButton).

#include "audio/AudioManager.h"
#include "audio/MuteSwitchButton.h"
#include "events/AudioEvent.h"
#include "events/GameEvents.h"

namespace Quorvel {

class SoundEffectButton final : public MuteSwitchButton {
protected:
    BoolEvent& SwitchEvent() const override { return Events().Audio.SetSFXMute; }
    bool CurrentlyMuted() const override { return AudioManager::IsSFXMute(); }
};

}  // namespace Quorvel
