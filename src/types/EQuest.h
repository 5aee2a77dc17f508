/*
 * Quest kinds numbered 0 to 6, each tied to its lookup name.
 */
#pragma once
// Daily quest kinds.

#include <cstdint>

#include "types/EnumNames.h"

namespace Quorvel {

enum class EQuest : std::int32_t {
    KillEnemy = 0,
    HitWeakpoint = 1,
    Combo = 2,
    BossClear = 3,
    OpenChest = 4,
    BonusGold = 5,
    UseHypershot = 6,
};

// A kind left out of this table would still compile, but EnumName would return an empty view and
// IsDefined would be false.
QUORVEL_ENUM_NAMES(EQuest, {EQuest::KillEnemy, "KillEnemy"}, {EQuest::HitWeakpoint, "HitWeakpoint"},
                   {EQuest::Combo, "Combo"}, {EQuest::BossClear, "BossClear"}, {EQuest::OpenChest, "OpenChest"},
                   {EQuest::BonusGold, "BonusGold"}, {EQuest::UseHypershot, "UseHypershot"});

}  // namespace Quorvel
