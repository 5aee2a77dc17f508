#pragma once
// Physics layers; the numbers are the engine layer indexes.

#include <cstdint>

#include "types/EnumNames.h"

namespace Quorvel {

enum class ELayer : std::int32_t {
    Solid = 8,
    Judge = 9,
    Ball = 10,
    Enemy = 11,
    Clone = 12,
    Weapon = 13,
    Ghost = 14,
    Air = 15,
    Flipper = 16,
    Pass = 17,
    CutScene = 18,
    Unvisible = 19,
    Detector = 20,
};

QUORVEL_ENUM_NAMES(ELayer, {ELayer::Solid, "Solid"}, {ELayer::Judge, "Judge"}, {ELayer::Ball, "Ball"},
                   {ELayer::Enemy, "Enemy"}, {ELayer::Clone, "Clone"}, {ELayer::Weapon, "Weapon"},
                   {ELayer::Ghost, "Ghost"}, {ELayer::Air, "Air"}, {ELayer::Flipper, "Flipper"}, {ELayer::Pass, "Pass"},
                   {ELayer::CutScene, "CutScene"}, {ELayer::Unvisible, "Unvisible"}, {ELayer::Detector, "Detector"});

/// The engine's physics-layer index of a layer. The project's layer table
/// (content/physics.json) numbers the layers exactly as ELayer does.
constexpr int LayerIndex(ELayer layer) {
    return static_cast<int>(layer);
}

}  // namespace Quorvel
