#pragma once
// Quest counters; each advances the quest of the matching kind.

#include "events/EventTypes.h"

namespace Quorvel {

struct QuestEvent {
    VoidEvent OnKillEnemy;
    VoidEvent OnCombo;
    VoidEvent OnDefeatBoss;
    VoidEvent OnUseHypershot;
    VoidEvent OnOpenItemBox;
    VoidEvent OnPickupBonusGold;
    VoidEvent OnHitWeakpoint;
};

}  // namespace Quorvel
