/*
 * Lays out a wave at random: a split of the wall count over the three rows comes from a table,
 * each row blocks random lanes, and coins fill a lane the centre row left open. Index must be set
 * before RandomizeWave, since it decides the wall count. Each call also leaves last2wall behind
 * for the next one.
 */
#include "bonus/Wave.h"

#include <span>

#include "framework/Chance.h"
#include "platform/core/GameObject.h"

namespace Quorvel {

namespace {

struct Split {
    int Bottom, Center, Top;
};

// Walls per row for each wall count; after a top row of two the bottom row
// never takes two, so the player is never walled in across the seam.
constexpr Split Two[] = {{2, 0, 0}, {0, 2, 0}, {0, 0, 2}, {1, 1, 0}, {1, 0, 1}, {0, 1, 1}};
constexpr Split TwoAfterTop2[] = {{0, 2, 0}, {0, 0, 2}, {1, 1, 0}, {1, 0, 1}, {0, 1, 1}};
constexpr Split Three[] = {{2, 1, 0}, {2, 0, 1}, {1, 2, 0}, {0, 2, 1}, {1, 0, 2}, {0, 1, 2}, {1, 1, 1}};
constexpr Split ThreeAfterTop2[] = {{1, 2, 0}, {0, 2, 1}, {1, 0, 2}, {0, 1, 2}, {1, 1, 1}};
constexpr Split Four[] = {{2, 1, 1}, {1, 2, 1}, {1, 1, 2}, {2, 0, 2}};
constexpr Split FourAfterTop2[] = {{1, 2, 1}};

// Counts below 2 use the two-wall tables and counts above 4 the four-wall ones. No split puts more
// than two walls in a row, which the coin lane choice in RandomizeWave relies on.
std::span<const Split> SplitsFor(int walls, bool afterTop2) {
    if (walls <= 2) return afterTop2 ? std::span<const Split>(TwoAfterTop2) : std::span<const Split>(Two);
    if (walls == 3) return afterTop2 ? std::span<const Split>(ThreeAfterTop2) : std::span<const Split>(Three);
    return afterTop2 ? std::span<const Split>(FourAfterTop2) : std::span<const Split>(Four);
}

// Shows `count` walls of the row in uniformly chosen lanes; returns which lanes are blocked.
std::array<bool, Wave::Lanes> PlaceWalls(Wave::WallRow& row, int count) {
    std::array<bool, Wave::Lanes> blocked{};
    if (count == 1) {
        blocked[static_cast<std::size_t>(Chance::RandomIndex(Wave::Lanes))] = true;
    } else if (count == 2) {
        blocked.fill(true);
        // Picking the one open lane makes the three possible pairs equally likely.
        blocked[static_cast<std::size_t>(Chance::RandomIndex(Wave::Lanes))] = false;
    } else if (count >= 3) {
        blocked.fill(true);
    }
    // Every lane is set, not just the blocked ones, so walls left from the previous layout
    // disappear.
    for (std::size_t lane = 0; lane < row.size(); ++lane) {
        if (Engine::GameObject* wall = row[lane].Get()) wall->SetActive(blocked[lane]);
    }
    return blocked;
}

// The ten ways to keep three of five slots, as bit masks.
constexpr int ThreeOfFive[] = {0b00111, 0b01011, 0b01101, 0b01110, 0b10011,
                               0b10101, 0b10110, 0b11001, 0b11010, 0b11100};

}  // namespace

int Wave::WallCountFor(int index) {
    if (index < 10) return 2;
    if (index < 20) return 3;
    return 4;
}

void Wave::RandomizeWave() {
    const std::span<const Split> splits = SplitsFor(WallCountFor(Index), last2wall);
    const Split split = splits[static_cast<std::size_t>(Chance::RandomIndex(static_cast<int>(splits.size())))];
    // Overwritten only after SplitsFor has read the previous layout's value.
    last2wall = split.Top == 2;

    PlaceWalls(WallBottom, split.Bottom);
    const std::array<bool, Lanes> centre = PlaceWalls(WallCenter, split.Center);
    PlaceWalls(WallTop, split.Top);

    int freeLanes[Lanes];
    int freeCount = 0;
    for (int lane = 0; lane < Lanes; ++lane) {
        if (!centre[static_cast<std::size_t>(lane)]) freeLanes[freeCount++] = lane;
    }
    // At least one lane is free because the centre row has at most two walls, so the index range
    // is never empty.
    const int coinLane = freeLanes[Chance::RandomIndex(freeCount)];

    const int kept = ThreeOfFive[Chance::RandomIndex(static_cast<int>(std::size(ThreeOfFive)))];
    // Without a gem the value is -1, which the running count never equals.
    const int gemAt = Chance::IsHit(GemRate) ? Chance::RandomIndex(ShownCoins) : -1;
    int shown = 0;
    const auto lanes = CoinLanes();
    for (int lane = 0; lane < Lanes; ++lane) {
        CoinLane& slots = *lanes[static_cast<std::size_t>(lane)];
        for (int i = 0; i < SlotsPerLane; ++i) {
            BonusObject* slot = slots[static_cast<std::size_t>(i)].Get();
            if (!slot) continue;
            // Bit i of the mask keeps slot i: 0b01011 keeps slots 0, 1 and 3, and with gemAt 2
            // slot 3, the third one shown, becomes the gem.
            if (lane != coinLane || (kept & (1 << i)) == 0) {
                slot->Hide();
                continue;
            }
            slot->Show(shown == gemAt ? EPayment::Gem : EPayment::Gold);
            ++shown;
        }
    }
}

}  // namespace Quorvel
