#pragma once
// One playable sound of the clip library: the rendered clip and how to play it.

#include <memory>

#include "platform/audio/AudioClip.h"

namespace Quorvel {

struct AudioClipValue {
    std::shared_ptr<const Engine::AudioClip> AudioClip;
    float Volume = 0.7f;
    /// Each play picks a pitch in [1 - PitchVariance, 1 + PitchVariance].
    float PitchVariance = 0.0f;
    /// Carried with the data; the player does not use it.
    int Priority = 128;
};

}  // namespace Quorvel
