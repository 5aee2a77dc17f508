#pragma once
// The heart of an enemy cell. Breaking it breaks the whole cell; the last
// living core's death tells the play flow that the stage is cleared.
//
// Contacts: a solid hit from the ball, a weapon or a clone breaks it (the
// piercing ball also loses one penetration); a weapon, ghost or piercing
// trigger breaks it and is then disabled. Other layers are ignored.

#include <vector>

#include "enemies/EnemyParts.h"
#include "enemies/IDamagable.h"
#include "enemies/IEnemyPart.h"

namespace Quorvel {

struct EnemyCoreState;

class EnemyCore : public EnemyParts, public IEnemyPart, public IDamagable {
public:
    /// What this class keeps for the life of the Runtime: a part of the GameState.
    static EnemyCoreState& State();
    static bool IsEnemiesLeft();
    /// Cores in the list that still exist.
    static int AliveCount();

    EnemyCore() { EnemyPart = EEnemyPart::Core; }

    void Awake() override;
    void OnEnable() override;
    void OnCollisionEnter(const Engine::Collision2D& collision) override;
    void OnTriggerEnter(Engine::Collider2D& other) override;

    EEnemyPart GetEnemyPartType() const override { return EEnemyPart::Core; }
    /// Raises QVEvent.OnHitCore, breaks the core (and so its cell), raises QVEvent.OnHitPart.
    void Damage(Engine::Transform* attacker) override;
    void OnHitCore(Engine::Transform* attacker) { Damage(attacker); }
    void OnBroken(Engine::Transform* other) override;
    /// Leaves the living list, raises QVEvent.DecreaseHeartItemRestCount and
    /// QVEvent.OnEnemyDeath (cores left, this core), deactivates the core.
    void KillCore();

private:
    /// QVEvent.ExposeWeakpointByRate: with that chance, exposes one spot of the cell.
    void OnExposeWeakpointByRate(float rate);
};

}  // namespace Quorvel
