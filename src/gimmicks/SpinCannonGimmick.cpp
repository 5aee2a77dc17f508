/*
 * Turns the barrel by a phase, frac, that runs from 0 to 1 in CycleDuration seconds. SetupMove
 * fixes the direction and converts the current angle to a phase, and Move advances it and sets the
 * angle through Curve. A Clockwise changed by SetData takes effect at the next SetupMove.
 */
#include "gimmicks/SpinCannonGimmick.h"

#include "gimmicks/GimmickData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace Quorvel {

using namespace Engine;

void SpinCannonGimmick::SetupMove() {
    const float a = CurrentAngle();
    if (Clockwise) {
        // With a linear Curve, angle 90 gives frac 270 / 360 = 0.75, and Move's 360 - 360 * 0.75
        // is 90 again.
        start = 360.0f;
        end = 0.0f;
        // Measured from 360 downwards, so the barrel carries on from its angle.
        frac = Mathf::Repeat(360.0f - a, 360.0f) / 360.0f;
    } else {
        start = 0.0f;
        end = 360.0f;
        frac = a / 360.0f;
    }
}

void SpinCannonGimmick::Move() {
    frac += Time::DeltaTime() / CycleDuration;
    SetAngle(start + (end - start) * Curve.Evaluate(frac));
    // Wrapped after the angle is set, so the turn's last step still uses the curve's end.
    if (frac >= 1.0f) frac = 0.0f;
}

void SpinCannonGimmick::SetData(const std::string& data) {
    if (data.empty()) return;
    if (auto d = GimmickData::ReadSpinCannon(data, Owner().Name())) {
        Clockwise = d->ClockWise;
        CycleDuration = d->CycleDuration;
    }
}

std::string SpinCannonGimmick::GetData() const {
    return GimmickData::Write(SpinCannonData{Clockwise, CycleDuration});
}

}  // namespace Quorvel
