/*
 * Slides or jumps this object between evenly spaced stops along x. MoveTo sets the target and
 * announces the index at once, Update then eases the position there frame by frame, and OnDisable
 * finishes a slide that is still running.
 */
#include "progression/BallSkinCameraController.h"

#include "events/GameEvents.h"
#include "events/UIEvent.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace Quorvel {

Engine::Vec3 BallSkinCameraController::PositionOf(int index) const {
    return {ZeroPosition.x + FloorSpacing * static_cast<float>(index), ZeroPosition.y, ZeroPosition.z};
}

void BallSkinCameraController::MoveTo(int index, bool directly) {
    if (directly) {
        moving = false;
        fromIndex = destIndex = index;
        Events().UI.OnBallIndexChange.Invoke(index);
        GetTransform().SetLocalPosition(PositionOf(index));
        return;
    }
    destIndex = index;
    // fromIndex is -1 until the first move, so a first animated move starts and ends at its own
    // stop.
    from = PositionOf(fromIndex < 0 ? index : fromIndex);
    to = PositionOf(destIndex);
    fromIndex = destIndex;
    frac = 0.0f;
    moving = true;
    Events().UI.OnBallIndexChange.Invoke(destIndex);
}

void BallSkinCameraController::Update() {
    if (!moving) return;
    // The 1e-4 floor stops a zero or negative duration from dividing by zero. At 0.35 s, a 0.07 s
    // frame adds 0.2.
    frac += Engine::Time::DeltaTime() / (ShiftDuration > 0.0f ? ShiftDuration : 1e-4f);
    if (frac >= 1.0f) {
        moving = false;
        GetTransform().SetLocalPosition(to);
        return;
    }
    const float t = Curve.Evaluate(frac);
    GetTransform().SetLocalPosition(from + (to - from) * t);
}

void BallSkinCameraController::OnDisable() {
    // A move cut short by hiding the floor ends where it was going.
    if (moving) GetTransform().SetLocalPosition(to);
    moving = false;
}

}  // namespace Quorvel
