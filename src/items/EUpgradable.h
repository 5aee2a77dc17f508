#pragma once
// Tabs of the upgrade screen.

#include <cstdint>

#include "types/EnumNames.h"

namespace Quorvel {

enum class EUpgradable : std::int32_t {
    Ability = 0,
    Item = 1,
};

QUORVEL_ENUM_NAMES(EUpgradable, {EUpgradable::Ability, "Ability"}, {EUpgradable::Item, "Item"});

}  // namespace Quorvel
