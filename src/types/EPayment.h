#pragma once
// How something is paid or earned. 4 is unassigned.

#include <cstdint>

#include "types/EnumNames.h"

namespace Quorvel {

enum class EPayment : std::int32_t {
    RewardedAd = 0,
    PlayCount = 1,
    Gold = 2,
    Gem = 3,
    Achievement = 5,
};

QUORVEL_ENUM_NAMES(EPayment, {EPayment::RewardedAd, "RewardedAd"}, {EPayment::PlayCount, "PlayCount"},
                   {EPayment::Gold, "Gold"}, {EPayment::Gem, "Gem"}, {EPayment::Achievement, "Achievement"});

}  // namespace Quorvel
