#pragma once
// One glowing line of the playfield's background grid. A pass enters from
// just outside one side of the view and crosses to the other: horizontal
// lines start 10.2 units left or right of centre and travel 20.4, vertical
// lines start 18.6 units below or above the camera and travel 37.2. At the
// end of a pass the line hands itself back to its controller and switches off.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace Quorvel {

class BackgroundGridOverlayController;

class GridOverlayer final : public Engine::Component {
public:
    static constexpr float HorizontalStart = 10.2f;
    static constexpr float VerticalStart = 18.6f;

    Engine::Vec3 StartPosition;
    /// Set by the controller's Initialize.
    Engine::Ref<BackgroundGridOverlayController> Controller;

    /// A pass at `height` above the camera; direction -1 moves left, +1 right
    /// (any other value places the line but starts no motion).
    void MoveHorizontal(float height, int direction, float speed);
    /// A pass at `x`; direction -1 moves down, +1 up.
    void MoveVertical(float x, int direction, float speed);
    /// Ends the pass: back to the controller's queue, switched off.
    void Stop();

    bool IsHorizontal() const { return isHorizontal; }
    bool IsVertical() const { return isVertical; }
    bool IsMoving() const { return moving.IsRunning(); }
    float MoveDistance() const { return moveDistance; }

    /// The main camera's y, 0 without one.
    static float CameraY();

private:
    Engine::Routine Step(Engine::Vec3 velocity, bool alongX);
    float stopDistance = 0.0f;
    float moveDistance = 0.0f;
    Engine::RoutineHandle moving;
    bool isHorizontal = false;
    bool isVertical = false;
};

}  // namespace Quorvel
