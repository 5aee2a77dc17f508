/*
 * Picks one variation at random for each request.
 */
#include "audio/MultiClipData.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace Quorvel {

std::optional<AudioClipValue> MultiClipData::GetData() const {
    if (Data.empty()) {
        Engine::Log::Error("Audio", "clip {} has no variation to play", EnumName(Clip));
        return std::nullopt;
    }
    // The upper bound must be exclusive: three variations allow indices 0 to 2.
    const int index = Engine::Random::StaticRange(0, static_cast<int>(Data.size()));
    return Data[static_cast<std::size_t>(index)];
}

}  // namespace Quorvel
