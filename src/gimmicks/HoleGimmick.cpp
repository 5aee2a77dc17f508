/*
 * Carries the ball from one hole to its partner as a routine spread over many frames. OnHole makes
 * the immediate changes: control blocked, ball hidden and stopped, zones off. It then starts
 * Transfer, which eases the ball to the partner's fire point, waits, gives control back and
 * launches it. The transfer handle is what turns away a second start while the first still runs.
 * SetData and GetData convert the hole transforms and timing values from and to stage data.
 */
#include "gimmicks/HoleGimmick.h"

#include "ball/BallMover.h"
#include "ball/BallViewer.h"
#include "ball/MainBall.h"
#include "events/BallEvent.h"
#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "framework/Placement.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "types/ELayer.h"

namespace Quorvel {

using namespace Engine;

namespace {
// Ease-in-out with flat ends, held at 1 past the end so the last frame lands exactly.
float EaseInOut(float f) {
    // Frame steps can overshoot: unclamped, 1.2 would give 1.44 * 0.6 = 0.864 and leave the ball
    // short of the exit.
    if (f >= 1.0f) return 1.0f;
    return f * f * (3.0f - 2.0f * f);
}

// The main ball's weight and effects while it is hidden in a hole.
void SetHidden(MainBall* ball, bool hidden) {
    if (ball == nullptr) return;
    if (ball->Mover) ball->Mover->SetGravityScale(hidden ? 0.0f : BallMover::FreeGravityScale);
    if (ball->Viewer) ball->Viewer->ShowVFX(!hidden);
}
}  // namespace

void HoleGimmick::OnHole(int index) {
    if (index != 0 && index != 1) {
        Log::Error("Gimmick", "{}: hole {} does not exist (0 or 1)", Owner().Name(), index);
        return;
    }
    if (IsTransferring()) return;
    Events().QV.SetControlMode.Invoke(EControlMode::Block);
    Events().Ball.SetLayer.Invoke(ELayer::Unvisible);
    Events().Ball.SetVelocityZero.Invoke();
    SetHidden(MainBall::Live(), true);
    SetTriggersActive(false);
    transfer = StartRoutine(Transfer(index));
}

Routine HoleGimmick::Transfer(int index) {
    const auto entry = static_cast<std::size_t>(index);
    const std::size_t mate = 1 - entry;
    Events().QV.HideWeaponTemporary.Invoke();
    if (Flash[entry]) Flash[entry]->Flash();
    Play(EClip::SFX_GimmickHoleIn);

    Ref<MainBall> ball = MainBall::Live();
    const Vec3 start = ball ? ball->GetTransform().Position() : GetTransform().Position();
    // Without a fire point the ball stays where it entered, though the move time and delay still
    // pass.
    const Vec3 end = FirePoint[mate] ? FirePoint[mate]->GetTransform().Position() : start;
    float fraction = 0.0f;
    while (fraction < 1.0f) {
        co_await Wait::NextFrame();
        // A duration of zero or less finishes after one frame instead of dividing by it.
        fraction += MoveDuration > 0.0f ? Time::DeltaTime() / MoveDuration : 1.0f;
        if (ball) ball->GetTransform().SetPosition(start + (end - start) * EaseInOut(fraction));
    }
    co_await Wait::Seconds(DelayDuration);

    if (Flash[mate]) Flash[mate]->Flash();
    Play(EClip::SFX_GimmickHoleOut);
    Events().QV.SetControlMode.Invoke(EControlMode::Hyper);
    Events().Ball.SetLayer.Invoke(ELayer::Ball);
    SetHidden(ball.Get(), false);
    Vec2 direction;
    if (FirePoint[mate] && Hole[mate]) {
        // The shot follows the line from hole to fire point: a hole at (2, 0) with its point at
        // (2, 3) fires along (0, 1).
        direction = (FirePoint[mate]->GetTransform().Position() - Hole[mate]->GetTransform().Position()).XY();
    }
    Events().Ball.FastMove.Invoke(direction.Normalized(), HolePower);

    // The zones return a frame after the launch, so the ball can start moving before they notice
    // it again.
    co_await Wait::NextFrame();
    Events().QV.ShowTempHiddenWeapon.Invoke();
    SetTriggersActive(true);
}

void HoleGimmick::SetTriggersActive(bool active) {
    for (const auto& trigger : Trigger) {
        if (trigger) trigger->SetActive(active);
    }
}

void HoleGimmick::SetData(const std::string& data) {
    // Empty or unreadable data leaves the current setup untouched.
    if (data.empty()) return;
    auto d = GimmickData::ReadHole(data, Owner().Name());
    if (!d) return;
    if (Hole[0]) Placement::SetTransformBy(Hole[0]->GetTransform(), d->HoleA);
    if (Hole[1]) Placement::SetTransformBy(Hole[1]->GetTransform(), d->HoleB);
    MoveDuration = d->Move;
    DelayDuration = d->Delay;
    HolePower = d->Power;
}

std::string HoleGimmick::GetData() const {
    HoleGimmickData d;
    if (Hole[0]) d.HoleA = SerializedTransform(Hole[0]->GetTransform());
    if (Hole[1]) d.HoleB = SerializedTransform(Hole[1]->GetTransform());
    d.Move = MoveDuration;
    d.Delay = DelayDuration;
    d.Power = HolePower;
    return GimmickData::Write(d);
}

}  // namespace Quorvel
