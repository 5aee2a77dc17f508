/*
 * Checks that Chance draws from the generator of the current runtime, so a runtime must exist
 * before it is called, and that Pick returns nothing for an empty list and takes the picked
 * element out only when asked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "CoreTestRuntime.h"
#include "framework/Chance.h"
#include "platform/core/Runtime.h"

using namespace Quorvel;
using namespace Quorvel::Engine;

TEST(FrameworkChance, ChanceRollsFollowTheSeededGenerator) {
    RuntimeOptions options;
    options.seed = 42;
    CoreTestRuntime rt(std::move(options));
    int hits = 0;
    int never = 0;
    int always = 0;
    for (int i = 0; i < 10000; ++i) {
        hits += Chance::IsHit(0.3f) ? 1 : 0;
        never += Chance::IsHit(0.0f) ? 1 : 0;
        // A chance above 1 hits whether or not a roll can be exactly 1.
        always += Chance::IsHit(1.01f) ? 1 : 0;
    }
    // 10000 rolls at 0.3 average 3000 with a standard deviation of about 46, so 200 is a wide
    // margin.
    EXPECT_NEAR(hits, 3000, 200);
    EXPECT_EQ(never, 0);
    EXPECT_EQ(always, 10000);

    // The same seed gives the same rolls.
    auto rolls = [] {
        // Each call builds a new runtime, which starts the generator again at seed 7.
        Runtime seeded(RuntimeOptions{nullptr, 7});
        std::vector<bool> v;
        for (int i = 0; i < 32; ++i) v.push_back(Chance::IsHit(0.5f));
        return v;
    };
    EXPECT_EQ(rolls(), rolls());
}

TEST(FrameworkChance, PicksCoverTheListAndRemoveWhenAsked) {
    CoreTestRuntime rt;
    std::vector<int> empty;
    EXPECT_FALSE(Chance::Pick(empty, true).has_value());
    EXPECT_FALSE(Chance::Pick(std::span<const int>()).has_value());

    std::vector<int> bag = {10, 20, 30, 40};
    std::vector<int> drawn;
    while (auto v = Chance::Pick(bag, true)) drawn.push_back(*v);
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<int>{10, 20, 30, 40}));  // each exactly once, then nothing
    EXPECT_TRUE(bag.empty());

    const std::array<int, 3> array = {1, 2, 3};
    std::vector<int> list = {7, 8, 9};
    bool seen[3] = {};
    for (int i = 0; i < 200; ++i) {
        // The values 1 to 3 map to the indices 0 to 2. In 200 draws, missing one of them is
        // practically impossible.
        seen[*Chance::Pick(std::span<const int>(array)) - 1] = true;
        EXPECT_TRUE(Chance::Pick(list, false).has_value());
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
    EXPECT_EQ(list.size(), 3u);
}
