#pragma once
// A clip-library entry: the identifier it serves and the sound it gives.

#include <optional>

#include "audio/AudioClipValue.h"
#include "types/EClip.h"

namespace Quorvel {

class AudioClipData {
public:
    explicit AudioClipData(EClip clip) : Clip(clip) {}
    virtual ~AudioClipData() = default;

    EClip Clip;

    /// The sound to play now; nothing when the entry holds none.
    virtual std::optional<AudioClipValue> GetData() const { return std::nullopt; }
};

}  // namespace Quorvel
