#include "enemies/QueueFollowEnemyCell.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace Quorvel {

void QueueFollowEnemyCell::Move() {
    StopRoutine(following);
    const int count = static_cast<int>(ListPoints.size());
    if (count == 0) return;
    const int turns = ((Index % count) + count) % count;
    for (int i = 0; i < turns; ++i) {
        ListPoints.push_back(ListPoints.front());
        ListPoints.pop_front();
    }
    following = StartRoutine(Follow());
}

void QueueFollowEnemyCell::StopAndClear() {
    StopRoutine(following);
    ListPoints.clear();
}

Engine::Routine QueueFollowEnemyCell::Follow() {
    // Segments finished without travel (zero length) in a row; a whole lap of
    // them waits a frame so a degenerate path cannot spin without yielding.
    std::size_t instant = 0;
    while (!ListPoints.empty()) {
        const Segment segment = ListPoints.front();
        ListPoints.pop_front();
        ListPoints.push_back(segment);
        const auto [start, end] = segment;
        const float length = Engine::Vec2::Distance(start, end);
        if (length <= 0.0f || Speed <= 0.0f) {
            // A zero-length segment is finished at once; without speed the cell rests at the segment's start.
            GetTransform().SetPosition({length <= 0.0f ? end : start, 0.0f});
            if (length > 0.0f) co_return;
            if (++instant >= ListPoints.size()) {
                instant = 0;
                co_await Engine::Wait::NextFrame();
            }
            continue;
        }
        instant = 0;
        const float duration = length / Speed;
        float fraction = 0.0f;
        do {
            fraction += Engine::Time::DeltaTime() / duration;
            GetTransform().SetPosition({start + (end - start) * fraction, 0.0f});
            co_await Engine::Wait::NextFrame();
        } while (fraction < 1.0f);
    }
}

}  // namespace Quorvel
