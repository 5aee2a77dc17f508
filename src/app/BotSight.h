#pragma once
// The bot's eyes: a short history of where the ball was, frame by frame, and
// what a player who sees it a reaction time late makes of it. The eyes
// extrapolate the flight they last saw (its speed and the bend of its path)
// to the present, the way a player leads a moving ball; whatever the ball
// met in the meantime is a surprise to them.

#include <cstdint>
#include <deque>

#include "platform/core/Math.h"

namespace Quorvel::App {

struct BallSighting {
    bool Seen = false;
    Engine::Vec2 Position{};
    Engine::Vec2 Velocity{};
    bool InCatchZone = false;
    /// Game seconds and the frame at which it was seen.
    double GameTime = 0.0;
    std::uint64_t Frame = 0;
};

class BotSight {
public:
    /// Forgets everything seen (a new stage, a new try).
    void Clear() { history.clear(); }
    /// Notes the ball as it is on this frame; frames must come in order.
    void Record(const BallSighting& now);
    /// What a player `delayFrames` frames behind the field thinks the ball is doing at `nowGameTime`: the last
    /// sighting at least that old, carried forward along its observed flight by `leadScale` times the game time
    /// since. With no delay it is the latest sighting itself. Not seen when nothing that old was recorded.
    BallSighting Perceived(std::uint64_t nowFrame, double nowGameTime, int delayFrames, float leadScale = 1.0f) const;

private:
    std::deque<BallSighting> history;
};

}  // namespace Quorvel::App
