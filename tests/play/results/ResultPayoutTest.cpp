#include <gtest/gtest.h>

#include "play/ResultPayout.h"

using namespace Quorvel;

TEST(PlayResultPayout, GoldEarningsUseTheSinglePrecisionProduct) {
    struct Case {
        int total, bonusGold;
        float rate;
        int gold;
    };
    const Case cases[] = {
        {995, 3, 0.1f, 112},     // floor(1.1 x (3 + 99)): 112.2 in float
        {0, 0, 0.0f, 0},         // nothing earned
        {9, 0, 0.5f, 0},         // fewer than ten points make no gold
        {1000, 0, 0.0f, 100},    // no ability: score div 10
        {1234, 5, 0.125f, 144},  // 1.125 x 128 = 144 exactly
        {100, 0, 0.3f, 13},      // 1.3f is just below 1.3, but its product with 10 rounds to 13
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResultPayout::GoldEarnings(c.total, c.bonusGold, c.rate), c.gold)
            << "total " << c.total << ", bonus gold " << c.bonusGold << ", rate " << c.rate;
    }
}

TEST(PlayResultPayout, BonusPercentSplitsIntoWholeAndTenths) {
    struct Case {
        float rate;
        int main, sub;
    };
    const Case cases[] = {{0.125f, 12, 5}, {0.1f, 10, 0}, {0.0f, 0, 0}, {0.357f, 35, 7}, {1.0f, 100, 0}};
    for (const Case& c : cases) {
        const ResultPayout::BonusDigits d = ResultPayout::BonusPercentDigits(c.rate);
        EXPECT_EQ(d.Main, c.main) << c.rate;
        EXPECT_EQ(d.Sub, c.sub) << c.rate;
    }
}
