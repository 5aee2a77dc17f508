/*
 * Binds the shared switch behaviour to music: clicks raise SetBGMMute, and the state on enable
 * comes from the music volume.
 */
#pragma once
// The music switch button (see MuteSwitchButton).

#include "audio/AudioManager.h"
#include "audio/MuteSwitchButton.h"
#include "events/AudioEvent.h"
#include "events/GameEvents.h"

namespace Quorvel {

class SoundButton final : public MuteSwitchButton {
protected:
    BoolEvent& SwitchEvent() const override { return Events().Audio.SetBGMMute; }
    bool CurrentlyMuted() const override { return AudioManager::IsBGMMute(); }
};

}  // namespace Quorvel
