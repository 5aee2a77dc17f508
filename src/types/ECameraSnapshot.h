#pragma once
// Named sets of cameras for the game's screens. Values are flags so a camera
// can belong to several snapshots.

#include <cstdint>

#include "types/EnumNames.h"

namespace Quorvel {

enum class ECameraSnapshot : std::uint32_t {
    Nothing = 0,
    Home = 2,
    Game = 4,
    CutScene = 8,
    Bonus = 16,
    Gacha = 32,
    Floor = 64,
    Shop = 128,
    Hyper = 256,
};

constexpr ECameraSnapshot operator|(ECameraSnapshot a, ECameraSnapshot b) {
    return static_cast<ECameraSnapshot>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
/// True when every flag of `flag` is in `set` and `flag` is not Nothing.
constexpr bool HasSnapshot(ECameraSnapshot set, ECameraSnapshot flag) {
    const auto f = static_cast<std::uint32_t>(flag);
    return f != 0 && (static_cast<std::uint32_t>(set) & f) == f;
}

QUORVEL_ENUM_NAMES(ECameraSnapshot, {ECameraSnapshot::Nothing, "Nothing"}, {ECameraSnapshot::Home, "Home"},
                   {ECameraSnapshot::Game, "Game"}, {ECameraSnapshot::CutScene, "CutScene"},
                   {ECameraSnapshot::Bonus, "Bonus"}, {ECameraSnapshot::Gacha, "Gacha"},
                   {ECameraSnapshot::Floor, "Floor"}, {ECameraSnapshot::Shop, "Shop"},
                   {ECameraSnapshot::Hyper, "Hyper"});

}  // namespace Quorvel
