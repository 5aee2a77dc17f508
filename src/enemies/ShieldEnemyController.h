#pragma once
// An enemy guarded by spinning shields (the four Shield_ kinds differ only in
// their authored shield layout). The shields spin from the start of motion
// and stop and vanish when the enemy dies.

#include <vector>

#include "enemies/EnemyController.h"

namespace Quorvel {

class EnemyShield;

class ShieldEnemyController : public EnemyController {
public:
    std::vector<Engine::Ref<EnemyShield>> Shields;

    ShieldEnemyController() { EnemyType = EEnemyType::Shield_Half; }

    void Awake() override;
    /// Reads the list of ShieldData: each shield's angle, turn time and direction.
    void SetData(const std::string& json) override;
    std::string GetData() const override;
    void OnDeath() override;

protected:
    void StartMotion() override;
};

}  // namespace Quorvel
