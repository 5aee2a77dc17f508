#pragma once
// Clone balls thrown upwards each time the ball leaves a flipper.

#include <string>

#include "items/ItemBase.h"

namespace Quorvel {

class CloneItem : public ItemBase {
public:
    std::string CloneWeapon;
    float EachSpawnRate = 0.1f;
    float maxVelocity = 0.0f;
    int count = 0;

    CloneItem() { Item = EItem::CLONE; }
    void Init() override;
    void OnDestroy() override;
    /// One clone, plus one per successful roll of the count − 1 extra rolls.
    void Fire();
    /// How many clones one exit releases.
    int RollCloneCount() const;

private:
    bool subscribed = false;
};

}  // namespace Quorvel
