/*
 * Pushes a ball along the direction from PointA to PointB, with a strength set by its distance
 * from the fan. OnBounce takes the vector from ForceAt, applies the run's bounce factor and hands
 * it to the ball's mover. SetData and GetData carry FanPower and MaxDistance as the x and y of one
 * vector.
 */
#include "gimmicks/FanGimmick.h"

#include <cmath>

#include "ball/BallController.h"
#include "ball/BallMover.h"
#include "ball/BallSeams.h"
#include "gimmicks/GimmickData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace Quorvel {

using namespace Engine;

void FanGimmick::SetSkin(const GimmickSkin& skin) {
    GimmickParent::SetSkin(skin);
    if (WindParticle) WindParticle->StartColor = skin.GimmickBodyColor;
    if (WindFrame) WindFrame->Tint = skin.GimmickGlowColor.WithAlpha(WindFrame->Tint.a);
}

Vec2 FanGimmick::ForceAt(Vec2 worldPosition) const {
    if (!PointA || !PointB) return {};
    const Vec2 fan = Fan ? Fan->GetTransform().Position().XY() : GetTransform().Position().XY();
    // A mirrored fan (negative x scale) blows just as hard as its original.
    const float scale = std::fabs(GetTransform().LocalScale().x);
    const float distance = Vec2::Distance(worldPosition, fan);
    // With MaxDistance 5, a ball 2 units away and a scale of 1.5 give 2 / 5 * 1.5 = 0.6, so a
    // FanPower of 10 pushes with 6. A MaxDistance of 0 or less skips the division and gives full
    // power.
    const float t = MaxDistance > 0.0f ? Mathf::Clamp01(distance / MaxDistance * scale) : 1.0f;
    const Vec2 wind = (PointB->GetTransform().Position().XY() - PointA->GetTransform().Position().XY()).Normalized();
    return wind * (FanPower * t);
}

void FanGimmick::OnBounce(Transform& other, int) {
    BallController* ball = BallOf(other.Owner());
    if (ball == nullptr) return;
    const Vec2 force = ForceAt(other.Position().XY()) * BallRun().BounceScaler();
    const float power = force.Length();
    // A zero force ends here, since the next step divides by its length to split it into unit
    // direction and power.
    if (power <= 0.0f) return;
    ball->Mover->AddForce({force / power, 0.0f}, power);
}

void FanGimmick::SetData(const std::string& data) {
    if (data.empty()) return;
    auto v = GimmickData::ReadVec2(data, Owner().Name());
    if (!v) return;
    // Written as a negation so that NaN is refused too. Nothing has been assigned yet, so a bad
    // reach also discards the new power.
    if (!(v->y > 0.0f)) {
        Log::Error("Gimmick", "{}: Data.y: the wind's reach must be above 0, found {}; the fan keeps {} and {}",
                   Owner().Name(), v->y, FanPower, MaxDistance);
        return;
    }
    FanPower = v->x;
    MaxDistance = v->y;
}

std::string FanGimmick::GetData() const {
    return GimmickData::Write(Vec2{FanPower, MaxDistance});
}

}  // namespace Quorvel
