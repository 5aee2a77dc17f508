#pragma once
// The vertical follower of the camera rig: while following, its y tracks the
// ball's y clamped to [minY, maxY]; x stays put. The smoothing stage chases it.
// The ceiling comes from the stage height so the top of the stage stays in
// view under the top UI.

#include <limits>

#include "events/EventTypes.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace Quorvel {

class BallFollower final : public Engine::Component {
public:
    bool Follow = false;
    /// World units the HUD's top strip (clock, pips, score) covers, and a little more: at the top of its travel
    /// the camera shows the stage's ceiling a little below the strip, so what moves along it stays in sight.
    float TopUIPadding = 4.3f;
    /// What the boss bar's strip adds under it on a boss stage.
    float BossBarPadding = 1.4f;

    void SetFollow(bool follow, Engine::GameObject* mainBall);
    /// Moves the follower to the clamped y of `position`, keeping its own x, z = 0.
    void Reposition(Engine::Vec3 position);
    /// `position` with y clamped to the limits (remembered as the last y), z = 0.
    Engine::Vec3 ClampedPosition(Engine::Vec3 position);
    /// minY = the rig's reset y; maxY = height - 14.8 - the main camera's half-height + TopUIPadding (and
    /// BossBarPadding with `bossBar`).
    void SetMaxYByStageHeight(float height, bool bossBar = false);

    float MinY() const { return minY; }
    float MaxY() const { return maxY; }
    float LastY() const { return y; }
    Engine::GameObject* Target() const { return target.Get(); }

    void Awake() override;
    void Update() override;

private:
    void OnBallAppear(Engine::Ref<MainBall> ball);
    void OnBallDisappear() { SetFollow(false, nullptr); }

    float minY = 0.0f;
    float maxY = std::numeric_limits<float>::max();
    Engine::Ref<Engine::GameObject> target;
    float y = 0.0f;
};

}  // namespace Quorvel
