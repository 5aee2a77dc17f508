#pragma once
// A spinning shield of a shield enemy. Not a part: it blocks the ball and
// never breaks from hits. While enabled it turns each frame in which it is
// spinning by a full turn per CycleDuration (counter-clockwise unless
// Clockwise); the controller starts and stops the spin.

#include "platform/core/Component.h"
#include "platform/core/Subscription.h"

namespace Quorvel {

class EnemyShield : public Engine::Component {
public:
    /// Seconds per full turn.
    float CycleDuration = 3.0f;
    bool Clockwise = false;

    void OnEnable() override { Refresh(); }
    void OnDisable() override { update.Dispose(); }

    void SpinShield() { move = true; }
    void StopShield() { move = false; }
    bool IsSpinning() const { return move; }
    /// Cancels and re-creates the per-frame subscription.
    void Refresh();
    /// Deactivates the shield.
    void Explode();

private:
    void Turn();

    bool move = false;
    Engine::Subscription update;
};

}  // namespace Quorvel
