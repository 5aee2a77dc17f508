#include "gimmicks/RoundGimmick.h"

#include "gimmicks/GimmickBallLink.h"
#include "platform/core/GameObject.h"

namespace Quorvel {

using namespace Engine;

void RoundGimmick::OnBounce(Transform& other, int) {
    GameObject& ball = other.Owner();
    if (!GimmickBallLink::CallHasBallController(ball)) return;
    PunchScale(Anchor.Get(), {0.1f, 0.1f, 0.0f});
    Play(EClip::SFX_GimmickRoundBound);
    const Vec2 center = Center ? Center->GetTransform().Position().XY() : GetTransform().Position().XY();
    Kick(ball, (other.Position().XY() - center).Normalized());
}

}  // namespace Quorvel
