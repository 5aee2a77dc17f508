#pragma once
// Quest counters; each advances the quest of the matching kind.

#include "events/EventTypes.h"

namespace Quorvel {

class QuestEvent {
public:
    QuestEvent() = delete;

    static inline VoidEvent OnKillEnemy;
    static inline VoidEvent OnCombo;
    static inline VoidEvent OnDefeatBoss;
    static inline VoidEvent OnUseHypershot;
    static inline VoidEvent OnOpenItemBox;
    static inline VoidEvent OnPickupBonusGold;
    static inline VoidEvent OnHitWeakpoint;
};

}  // namespace Quorvel
