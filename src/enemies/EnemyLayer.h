#pragma once
// A translucent protective layer around a core. The first qualifying hit
// breaks it: it moves to the Air layer (nothing touches it any more), its
// weakpoint spots stop colliding and it fades and swells for 0.3 s before it
// switches off. Contacts as the core's: solid hits from the ball, weapons and
// clones (the piercing ball also loses one penetration); weapon, ghost and
// piercing triggers, which are then disabled.

#include "enemies/EnemyParts.h"

namespace Quorvel {

class EnemyLayer : public EnemyParts {
public:
    static constexpr float HideDuration = 0.3f;

    EnemyLayer() { EnemyPart = EEnemyPart::Layer; }

    void OnCollisionEnter(const Engine::Collision2D& collision) override;
    void OnTriggerEnter(Engine::Collider2D& other) override;

    /// Breaks the layer, then raises QVEvent.OnHitPart.
    void OnHitLayer(Engine::Transform* attacker);
    void OnBroken(Engine::Transform* other) override;
    /// An exposed spot of this layer was struck: the whole cell breaks.
    void OnHitWeakpoint(Engine::Transform* other) override;

private:
    Engine::Routine Hide();
};

}  // namespace Quorvel
