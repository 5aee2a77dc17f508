/*
 * Turns a contact into a kick along the unit vector from the centre, Center's position or else
 * this object's own, to whatever touched it; objects without a ball are ignored.
 */
#include "gimmicks/RoundGimmick.h"

#include "platform/core/GameObject.h"

namespace Quorvel {

using namespace Engine;

void RoundGimmick::OnBounce(Transform& other, int) {
    BallController* ball = BallOf(other.Owner());
    if (ball == nullptr) return;
    PunchScale(Anchor.Get(), {0.1f, 0.1f, 0.0f});
    Play(EClip::SFX_GimmickRoundBound);
    const Vec2 center = Center ? Center->GetTransform().Position().XY() : GetTransform().Position().XY();
    Kick(*ball, (other.Position().XY() - center).Normalized());
}

}  // namespace Quorvel
