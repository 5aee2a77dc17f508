#pragma once
// Sound commands, all handled by the audio manager.

#include "events/EventTypes.h"

namespace Quorvel {

struct AudioEvent {
    ClipEvent Play;
    ClipEvent PlayUI;
    /// No restart when this track is already set and playing.
    ClipEvent PlayBGM;
    VoidEvent StopBGM;
    ClipEvent PlayRoll;
    /// The dedicated chest-opening channel.
    ClipEvent PlayIndi;
    BoolEvent SetBGMMute;
    BoolEvent SetSFXMute;
};

}  // namespace Quorvel
