#pragma once
// Revives the lost ball once per run, after enough core deaths since the run began.

#include <string>

#include "items/ChanceItem.h"
#include "items/ItemCapabilities.h"
#include "platform/core/Routine.h"

namespace Quorvel {

class HeartItem : public ItemBase, public IItemSkill, public IItemSustenance, public IItemOnDeath {
public:
    std::string HeartParticleTemplate;
    /// Seconds between losing the ball and its return.
    float ReviveDelay = 2.02f;
    bool initialized = false;

    HeartItem() { Item = EItem::HEART; }
    void Init() override { initialized = false; }
    /// First call (run start): arms the heart counter. Later calls (ball lost): revive or game over.
    void Use() override;
    bool IsReviving() const { return reviving.IsRunning(); }

private:
    Engine::Routine Revive();
    Engine::RoutineHandle reviving;
};

}  // namespace Quorvel
