#pragma once
// A clip-library entry with several variations; each play picks one at random
// so a sound heard often does not repeat exactly.

#include <vector>

#include "audio/AudioClipData.h"

namespace Quorvel {

class MultiClipData final : public AudioClipData {
public:
    MultiClipData(EClip clip, std::vector<AudioClipValue> data) : AudioClipData(clip), Data(std::move(data)) {}

    std::vector<AudioClipValue> Data;

    /// A uniformly random element; nothing (with an error) when Data is empty.
    std::optional<AudioClipValue> GetData() const override;
};

}  // namespace Quorvel
