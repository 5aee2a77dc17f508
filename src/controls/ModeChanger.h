#pragma once
// A trigger zone that switches the control mode when the ball passes through
// it. It never overrides Cannon (the ball is held by a cannon) and announces
// its mode once, until someone else changes the mode.

#include "platform/core/Component.h"
#include "types/EControlMode.h"

namespace Quorvel {

class ModeChanger final : public Engine::Component {
public:
    /// The mode this zone sets (authored).
    EControlMode TargetMode = EControlMode::Hyper;

    EControlMode TrackedMode() const { return controlMode; }

    void Awake() override;
    void OnTriggerEnter(Engine::Collider2D& other) override { Judge(other); }
    void OnTriggerStay(Engine::Collider2D& other) override { Judge(other); }

private:
    void OnSetControlMode(EControlMode mode) { controlMode = mode; }
    void Judge(Engine::Collider2D& other);

    EControlMode controlMode = EControlMode::Block;
};

}  // namespace Quorvel
