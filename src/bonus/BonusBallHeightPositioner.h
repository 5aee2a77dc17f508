#pragma once
// Holds the bonus ball's height on the moving platform: the ball waits below
// the view, is dragged in to its playing height when a game is prepared and
// flies out upwards when the game ends. Positions are local to the holder's
// parent.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/physics/Body2D.h"
#include "platform/tween/AnimationCurve.h"

namespace Quorvel {

class BonusBallHeightPositioner final : public Engine::Component {
public:
    /// The holder moved; this object when unset.
    Engine::Ref<Engine::GameObject> Drag;
    Engine::Vec3 StartPosition{0.0f, -12.0f, 0.0f};
    Engine::Vec3 PlayPosition{0.0f, -2.5f, 0.0f};
    Engine::Vec3 FlyoutPosition{0.0f, 30.0f, 0.0f};
    Engine::AnimationCurve DragInCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float DragInDuration = 0.8f;
    Engine::AnimationCurve DragOutCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float DragOutDuration = 0.9f;
    Engine::Ref<Engine::Body2D> RB;

    /// Stops any drag and puts the holder at StartPosition.
    void ResetToStart();
    void DragIn();
    void DragOut();
    void StopDrag();
    bool IsDragging() const { return dragging.IsRunning(); }

private:
    Engine::Routine Move(Engine::Vec3 from, Engine::Vec3 to, float duration, Engine::AnimationCurve curve);
    Engine::Transform& Holder() const;
    void Place(Engine::Vec3 local);
    Engine::RoutineHandle dragging;
};

}  // namespace Quorvel
