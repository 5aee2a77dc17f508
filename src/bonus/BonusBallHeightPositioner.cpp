/*
 * Slides the holder between its three local positions, with one routine at a time. Both drags and
 * the reset stop the routine in progress first, so two moves do not fight over the position.
 */
#include "bonus/BonusBallHeightPositioner.h"

#include "framework/RoutineStop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace Quorvel {

Engine::Transform& BonusBallHeightPositioner::Holder() const {
    Engine::GameObject* drag = Drag.Get();
    return drag ? drag->GetTransform() : GetTransform();
}

void BonusBallHeightPositioner::Place(Engine::Vec3 local) {
    Holder().SetLocalPosition(local);
}

void BonusBallHeightPositioner::StopDrag() {
    RoutineStop::Stop(*this, dragging);
}

void BonusBallHeightPositioner::ResetToStart() {
    StopDrag();
    Place(StartPosition);
}

void BonusBallHeightPositioner::DragIn() {
    StopDrag();
    dragging = StartRoutine(Move(StartPosition, PlayPosition, DragInDuration, DragInCurve));
}

void BonusBallHeightPositioner::DragOut() {
    StopDrag();
    dragging = StartRoutine(Move(PlayPosition, FlyoutPosition, DragOutDuration, DragOutCurve));
}

Engine::Routine BonusBallHeightPositioner::Move(Engine::Vec3 from, Engine::Vec3 to, float duration,
                                                Engine::AnimationCurve curve) {
    // Progress f gains frame time over duration: with 0.8 s and frames of 0.016 s that is 0.02 a
    // frame.
    for (float f = 0.0f; f < 1.0f; f += Engine::Time::DeltaTime() / duration) {
        Place(from + (to - from) * curve.Evaluate(f));
        co_await Engine::Wait::NextFrame();
    }
    // The loop ends before drawing f = 1, so the last point is placed here.
    Place(from + (to - from) * curve.Evaluate(1.0f));
}

}  // namespace Quorvel
