#pragma once
// Sends glowing lines across the playfield's background grid while a stage
// runs: every second a vertical line, then a horizontal one, each at a random
// place, direction and speed. Lines wait in two queues between passes.

#include <deque>
#include <vector>

#include "fx/GridOverlayer.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace Quorvel {

class BackgroundGridOverlayController final : public Engine::Component {
public:
    /// Horizontal lines cross at y in [-14.8, 12.1] from the camera; vertical ones at x in [-7.2, 7.2].
    static constexpr float MinX = -7.2f, MaxX = 7.2f, MinY = -14.8f, MaxY = 12.1f;
    static constexpr int HorizontalCount = 5;

    float SpeedMin = 5.0f;
    float SpeedMax = 10.0f;
    std::vector<Engine::Ref<GridOverlayer>> Overlays;

    /// The first five lines wait for horizontal passes, the rest for vertical ones.
    void Initialize();
    void RunOverlay();
    void StopAll();
    void EnqueueToHorizontalQueue(GridOverlayer& line);
    void EnqueueToVerticalQueue(GridOverlayer& line);

    bool IsRunning() const { return running; }
    int HorizontalQueued() const { return static_cast<int>(horizontal.size()); }
    int VerticalQueued() const { return static_cast<int>(vertical.size()); }

private:
    Engine::Routine Run();
    static GridOverlayer* Next(std::deque<Engine::Ref<GridOverlayer>>& queue);
    int RandomDirection() const;
    float RandomSpeed() const;
    void StopLines();

    std::deque<Engine::Ref<GridOverlayer>> horizontal;
    std::deque<Engine::Ref<GridOverlayer>> vertical;
    bool running = false;
    Engine::RoutineHandle sequence;
};

}  // namespace Quorvel
