#pragma once
// One row group of the bonus track: three rows of wall blocks (bottom, centre,
// top; three lanes each) and a column of five coin slots per lane. Each
// layout puts 2, 3 or 4 walls (by the wave's Index) into the rows, at most two
// per row, never two bottom walls right after a top row of two; the coins go
// into a lane left free in the centre row: three of its five slots, one of
// them a gem one time in ten.

#include <array>

#include "bonus/BonusObject.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quorvel {

class Wave final : public Engine::Component {
public:
    static constexpr int Lanes = 3;
    static constexpr int SlotsPerLane = 5;
    static constexpr int ShownCoins = 3;
    static constexpr float GemRate = 0.1f;

    using WallRow = std::array<Engine::Ref<Engine::GameObject>, Lanes>;
    using CoinLane = std::array<Engine::Ref<BonusObject>, SlotsPerLane>;

    int Index = 0;
    WallRow WallBottom, WallCenter, WallTop;
    CoinLane CoinLaneLeft, CoinLaneCenter, CoinLaneRight;

    /// Walls for a wave of this index: 2 below 10, 3 below 20, else 4.
    static int WallCountFor(int index);

    void RandomizeWave();

    /// The rows bottom to top and the lanes left to right, for iteration.
    std::array<WallRow*, 3> Rows() { return {&WallBottom, &WallCenter, &WallTop}; }
    std::array<CoinLane*, Lanes> CoinLanes() { return {&CoinLaneLeft, &CoinLaneCenter, &CoinLaneRight}; }
    bool LastTopRowHadTwoWalls() const { return last2wall; }

private:
    bool last2wall = false;
};

}  // namespace Quorvel
