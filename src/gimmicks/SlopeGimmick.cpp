/*
 * Works the kick out afresh at each contact from the object's position and the two face points, so
 * a slope that was moved or turned needs no update.
 */
#include "gimmicks/SlopeGimmick.h"

#include "platform/core/GameObject.h"

namespace Quorvel {

using namespace Engine;

Vec2 SlopeGimmick::KickDirection() const {
    // With a point unset the direction is zero.
    if (!PointA || !PointB) return {};
    return FaceNormal(GetTransform().Position().XY(), PointA->GetTransform().Position().XY(),
                      PointB->GetTransform().Position().XY());
}

void SlopeGimmick::OnBounce(Transform& other, int) {
    BallController* ball = BallOf(other.Owner());
    if (ball == nullptr) return;
    PunchScale(Anchor.Get(), {0.1f, 0.1f, 0.0f});
    // Both slope shapes share one sound.
    Play(EClip::SFX_GimmickSlope45Bound);
    Kick(*ball, KickDirection());
}

}  // namespace Quorvel
