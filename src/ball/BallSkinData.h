#pragma once
// One ball skin: how it is obtained, its names, its place on the display
// floor, and its look in play (body shapes and effect templates).

#include <string>

#include "ball/BallSkinLook.h"
#include "types/EBallName.h"
#include "types/EPayment.h"

namespace Quorvel {

struct BallSkinData {
    EBallName BallName = EBallName::Basic;
    /// Gold or Gem: bought; PlayCount or Achievement: earned.
    EPayment Payment = EPayment::Gold;
    int Price = 0;
    std::string AchievementDetailKey;
    std::string NameKey;
    int SortingOrder = 0;
    /// Body sprites, effect templates and mode switches used by the ball viewer.
    BallSkinLook Look;

    bool IsBought() const { return Payment == EPayment::Gold || Payment == EPayment::Gem; }
    bool IsEarned() const { return Payment == EPayment::PlayCount || Payment == EPayment::Achievement; }
};

}  // namespace Quorvel
