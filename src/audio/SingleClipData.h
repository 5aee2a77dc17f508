#pragma once
// A clip-library entry with one sound.

#include "audio/AudioClipData.h"

namespace Quorvel {

class SingleClipData final : public AudioClipData {
public:
    SingleClipData(EClip clip, AudioClipValue data) : AudioClipData(clip), Data(std::move(data)) {}

    AudioClipValue Data;

    std::optional<AudioClipValue> GetData() const override { return Data; }
};

}  // namespace Quorvel
