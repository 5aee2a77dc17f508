/*
 * Turns a run's score and bonus gold into the gold it pays, and a bonus rate into the digits the
 * board shows.
 */
#include "play/ResultPayout.h"

#include <cmath>

#include "play/ResultHooks.h"
#include "play/ScoreManager.h"
#include "play/ScoreManagerState.h"

namespace Quorvel {

int ResultPayout::GoldEarnings(int totalScore, int bonusGold, float rate) {
    const float factor = 1.0f + rate;
    // The integer division drops the last digit before the rate applies: 1029 points count as 102
    // gold.
    const float base = static_cast<float>(bonusGold + totalScore / 10);
    const float product = factor * base;
    return static_cast<int>(std::floor(product));
}

ResultPayout::BonusDigits ResultPayout::BonusPercentDigits(float rate) {
    // Rounds halves to even (the default floating-point rounding mode).
    const int m = static_cast<int>(std::nearbyint(static_cast<double>(rate) * 1000.0));
    // Percentages above 100 are not capped: a rate of 1.5 gives (150, 0).
    return {m / 10, m % 10};
}

int ResultPayout::CurrentGoldEarnings() {
    return GoldEarnings(ScoreManager::TotalScore(), ScoreManager::State().BonusGold,
                        ResultHooks::AdditionalGoldEarningRate());
}

}  // namespace Quorvel
