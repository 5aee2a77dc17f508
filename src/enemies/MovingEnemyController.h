#pragma once
// An enemy whose cells follow a drawn path. The path is a chain of point
// markers under the controller: an open path is travelled there and back
// (ping-pong), a closed one round and round.

#include <vector>

#include "enemies/EnemyController.h"
#include "enemies/QueueFollowEnemyCell.h"

namespace Quorvel {

class DottedLine;

class MovingEnemyController : public EnemyController {
public:
    /// The path markers, as found among the children when motion starts.
    std::vector<Engine::Ref<DottedLine>> LinePointers;

    MovingEnemyController() { EnemyType = EEnemyType::LineFollow; }

    /// Reads MoveEnemyData: spawns the markers, links and draws them, and sets
    /// each cell's start offset and speed.
    void SetData(const std::string& json) override;
    std::string GetData() const override;
    /// Re-runs the start of motion (after the editor changed the path).
    void Refresh() { StartMotion(); }

    /// The path's segments from the first marker: open paths of N points give
    /// 2(N-1) (forward, then back), closed paths N; fewer than two points give none.
    std::vector<QueueFollowEnemyCell::Segment> BuildSegments();

protected:
    void StartMotion() override;

private:
    void CollectMarkers();
    DottedLine* FirstMarker() const;
};

}  // namespace Quorvel
