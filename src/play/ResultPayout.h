#pragma once
// What a finished run pays: score becomes gold (10 points make 1 gold) plus
// the bonus-game gold, raised by the gold-gain ability rate. The product is
// taken in single precision, so a rate of 0.1 on 102 gold pays 112, not 112.2
// rounded some other way.

#include <cstdint>

namespace Quorvel {

struct ResultPayout {
    /// floor((1 + rate) x (bonusGold + totalScore div 10)), in float arithmetic.
    static int GoldEarnings(int totalScore, int bonusGold, float rate);
    /// The gold bonus in percent with one decimal, as (whole part, tenths): 0.125 gives (12, 5).
    struct BonusDigits {
        int Main = 0;
        int Sub = 0;
    };
    static BonusDigits BonusPercentDigits(float rate);
    /// Gold earnings from the run's score counters and the run controller's rate.
    static int CurrentGoldEarnings();
};

}  // namespace Quorvel
