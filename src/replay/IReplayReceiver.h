#pragma once
// A component that takes a replay's inputs of the frame's input phase (the
// touch areas, the pause button, the pause popup's buttons, the bonus game's
// start sign). During playback the replay keeper hands each such input, in
// recorded order, to the first registered receiver that takes it, at the
// point of the frame where the UI would have delivered the player's tap.

#include "replay/ReplayInput.h"

namespace Quorvel {

class IReplayReceiver {
public:
    virtual ~IReplayReceiver() = default;
    /// Whether this receiver takes `input` now (its action and channel, and it is live).
    virtual bool TakesReplayInput(const ReplayInput& input) const = 0;
    virtual void TakeReplayInput(const ReplayInput& input) = 0;
};

}  // namespace Quorvel
