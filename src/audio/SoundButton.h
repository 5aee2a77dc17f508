#pragma once
// The music switch button (see MuteSwitchButton).

#include "audio/AudioManager.h"
#include "audio/MuteSwitchButton.h"
#include "events/AudioEvent.h"

namespace Quorvel {

class SoundButton final : public MuteSwitchButton {
protected:
    BoolEvent& SwitchEvent() const override { return AudioEvent::SetBGMMute; }
    bool CurrentlyMuted() const override { return AudioManager::IsBGMMute(); }
};

}  // namespace Quorvel
