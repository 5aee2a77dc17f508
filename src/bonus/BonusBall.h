#pragma once
// The bonus game's ball: a ball controller whose sideways position belongs to
// its BallSlider and whose height belongs to the holder it rides on. Its
// collider is what meets walls and coins; the body keeps no velocity of its
// own, so a wall hit never knocks it off its lane.

#include "ball/BallController.h"
#include "platform/core/Ref.h"
#include "platform/physics/CircleCollider.h"

namespace Quorvel {

class BonusBall final : public BallController {
public:
    static constexpr float BonusMaxVelocity = 200.0f;

    Engine::Ref<Engine::CircleCollider> col;

    void SetCollierEnabled(bool enabled);
    bool IsColliderEnabled() const;
    /// Maximum speed 200, the player's selected skin, the "on" look.
    void PrepareLook();

    void Awake() override;
    void FixedUpdate() override;
};

}  // namespace Quorvel
