#pragma once
// A cell that travels a path as an endless queue of segments: each segment
// taken from the front is put back at the end, so the cell loops the path.

#include <deque>
#include <utility>

#include "enemies/EnemyCell.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"

namespace Quorvel {

class QueueFollowEnemyCell : public EnemyCell {
public:
    using Segment = std::pair<Engine::Vec2, Engine::Vec2>;  // world start, world end

    /// How many segments the queue is turned before the cell starts.
    int Index = 0;
    /// Units per second.
    float Speed = 5.4f;
    std::deque<Segment> ListPoints;

    /// Turns the queue left Index times, then starts following.
    void Move();
    /// Stops following and empties the queue.
    void StopAndClear();
    bool IsFollowing() const { return following.IsRunning(); }

private:
    Engine::Routine Follow();

    Engine::RoutineHandle following;
};

}  // namespace Quorvel
