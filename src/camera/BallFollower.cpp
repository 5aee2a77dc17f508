/*
 * Moves the follower's y with the ball between two limits, starting when a ball appears and
 * stopping when it disappears. SetMaxYByStageHeight sets the limits from the rig's reset position
 * and the stage height; until it runs, the floor is 0 and the ceiling practically unbounded.
 */
#include "camera/BallFollower.h"

#include <algorithm>

#include "ball/MainBall.h"
#include "camera/Cam.h"
#include "camera/CamState.h"
#include "controls/ControlledBall.h"
#include "events/BallEvent.h"
#include "events/GameEvents.h"

namespace Quorvel {

void BallFollower::Awake() {
    Events().Ball.OnAppear.AddListener(this, [this](Engine::Ref<MainBall> ball) { OnBallAppear(ball); });
    Events().Ball.OnDisappear.AddListener(this, &BallFollower::OnBallDisappear);
}

void BallFollower::OnBallAppear(Engine::Ref<MainBall> ball) {
    MainBall* appeared = ball.Get();
    // An event whose ball is already gone falls back to the live controlled ball.
    SetFollow(true, appeared ? &appeared->Owner() : ControlledBall::Live());
}

void BallFollower::SetFollow(bool follow, Engine::GameObject* mainBall) {
    Follow = follow;
    // Stopping keeps the old target, so Target() may still return it while Follow is false.
    if (follow) target = Engine::Ref<Engine::GameObject>(mainBall);
}

void BallFollower::Update() {
    if (!Follow) return;
    if (Engine::GameObject* t = target.Get()) Reposition(t->GetTransform().Position());
}

Engine::Vec3 BallFollower::ClampedPosition(Engine::Vec3 position) {
    float clamped = position.y;
    if (clamped < minY) clamped = minY;
    if (clamped > maxY) clamped = maxY;
    y = clamped;
    return {position.x, y, 0.0f};
}

void BallFollower::Reposition(Engine::Vec3 position) {
    const Engine::Vec3 own = GetTransform().Position();
    GetTransform().SetPosition({own.x, ClampedPosition(position).y, 0.0f});
}

void BallFollower::SetMaxYByStageHeight(float height, bool bossBar) {
    const Engine::Camera* main = Cam::Main();
    const float halfHeight = main ? main->OrthographicSize : Engine::Camera::DefaultOrthographicSize;
    minY = Cam::State().ResetPosition.y;
    // With a default half-height of 14.8 and the same main view, a stage of height 40 gives 40 -
    // 14.8 - 14.8 + 4.3 = 14.7, or 16.1 with the boss bar.
    maxY = height - Engine::Camera::DefaultOrthographicSize - halfHeight + TopUIPadding +
           (bossBar ? BossBarPadding : 0.0f);
    // A stage lower than one view never moves the camera below its resting place.
    maxY = std::max(maxY, minY);
}

}  // namespace Quorvel
