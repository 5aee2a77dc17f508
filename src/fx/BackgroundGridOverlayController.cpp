/*
 * Sends queued lines across the grid in turn from a repeating routine. Initialize fills the two
 * queues, RunOverlay starts the routine, and Run takes one line per pass from the front of a
 * queue. A line taken out stays out until an Enqueue call returns it, so it is not sent twice at
 * once.
 */
#include "fx/BackgroundGridOverlayController.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

namespace Quorvel {

// Both queues are emptied first, so a repeated call doesn't list a line twice. An empty slot still
// counts towards the index: a missing third overlay leaves four horizontal lines, not five.
void BackgroundGridOverlayController::Initialize() {
    horizontal.clear();
    vertical.clear();
    for (std::size_t i = 0; i < Overlays.size(); ++i) {
        GridOverlayer* line = Overlays[i].Get();
        if (!line) continue;
        line->Controller = Engine::Ref<BackgroundGridOverlayController>(this);
        (static_cast<int>(i) < HorizontalCount ? horizontal : vertical).emplace_back(line);
    }
}

void BackgroundGridOverlayController::EnqueueToHorizontalQueue(GridOverlayer& line) {
    horizontal.emplace_back(&line);
}
void BackgroundGridOverlayController::EnqueueToVerticalQueue(GridOverlayer& line) {
    vertical.emplace_back(&line);
}

// References whose line is gone are dropped on the way; null means the queue has run out.
GridOverlayer* BackgroundGridOverlayController::Next(std::deque<Engine::Ref<GridOverlayer>>& queue) {
    while (!queue.empty()) {
        GridOverlayer* line = queue.front().Get();
        queue.pop_front();
        if (line) return line;
    }
    return nullptr;
}

int BackgroundGridOverlayController::RandomDirection() const {
    return Engine::Random::StaticRange(0, 2) == 0 ? -1 : 1;
}

float BackgroundGridOverlayController::RandomSpeed() const {
    return Engine::Random::StaticRange(SpeedMin, SpeedMax);
}

void BackgroundGridOverlayController::RunOverlay() {
    running = true;
    // Ending the earlier routine first keeps two of them from drawing on the same queues.
    StopRoutine(sequence);
    sequence = StartRoutine(Run());
}

Engine::Routine BackgroundGridOverlayController::Run() {
    while (running) {
        // An empty queue only skips its pass; the wait still follows, so the rhythm holds.
        if (GridOverlayer* line = Next(vertical)) {
            line->MoveVertical(Engine::Random::StaticRange(MinX, MaxX), RandomDirection(), RandomSpeed());
        }
        co_await Engine::Wait::Seconds(1.0);
        // The flag may have been cleared during the wait, so it is tested again before another
        // line is sent.
        if (!running) break;
        if (GridOverlayer* line = Next(horizontal)) {
            line->MoveHorizontal(Engine::Random::StaticRange(MinY, MaxY), RandomDirection(), RandomSpeed());
        }
        co_await Engine::Wait::Seconds(1.0);
    }
    StopLines();
}

void BackgroundGridOverlayController::StopLines() {
    for (const auto& ref : Overlays) {
        if (GridOverlayer* line = ref.Get(); line && line->Owner().ActiveSelf()) line->Stop();
    }
}

void BackgroundGridOverlayController::StopAll() {
    running = false;
    StopRoutine(sequence);
    StopLines();
}

}  // namespace Quorvel
