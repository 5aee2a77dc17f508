#pragma once
// Sound commands, all handled by the audio manager.

#include "events/EventTypes.h"

namespace Quorvel {

class AudioEvent {
public:
    AudioEvent() = delete;

    static inline ClipEvent Play;
    static inline ClipEvent PlayUI;
    /// No restart when this track is already set and playing.
    static inline ClipEvent PlayBGM;
    static inline VoidEvent StopBGM;
    static inline ClipEvent PlayRoll;
    /// The dedicated chest-opening channel.
    static inline ClipEvent PlayIndi;
    static inline BoolEvent SetBGMMute;
    static inline BoolEvent SetSFXMute;
};

}  // namespace Quorvel
