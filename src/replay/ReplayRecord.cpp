/*
 * Keeps the frame timeline run-length encoded, so a steady frame length costs one span.
 */
#include "replay/ReplayRecord.h"

namespace Quorvel {

std::uint64_t ReplayRecord::FrameCount() const {
    std::uint64_t n = 0;
    for (const ReplayFrameSpan& f : Frames) n += f.Count;
    return n;
}

void ReplayRecord::AddFrame(float seconds) {
    // A full counter starts a new span instead of wrapping to zero.
    if (!Frames.empty() && Frames.back().Seconds == seconds && Frames.back().Count < 0xffffffffu) {
        ++Frames.back().Count;
        return;
    }
    Frames.push_back({seconds, 1});
}

}  // namespace Quorvel
