#pragma once
// Where a placed piece is on the board and which piece a point lands on. A
// piece's bounds are those of the shapes it draws now (broken parts, being
// inactive, drop out), so they follow it however it was moved, with or
// without a physics step.

#include <vector>

#include "platform/core/Math.h"

namespace Quorvel::Engine {
class GameObject;
}

namespace Quorvel::StagePiecePicker {

struct Bounds {
    Engine::Vec2 Min{0.0f, 0.0f};
    Engine::Vec2 Max{0.0f, 0.0f};
    bool Valid = false;

    Engine::Vec2 Center() const { return (Min + Max) * 0.5f; }
    Engine::Vec2 Size() const { return Max - Min; }
    bool Contains(Engine::Vec2 p) const {
        return Valid && p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y;
    }
};

/// World bounds of everything `piece` draws; not Valid when it draws nothing.
Bounds BoundsOf(const Engine::GameObject& piece);

/// Pieces closer than this to a point count as under it even when their shapes miss it (thin bars).
inline constexpr float PickSlack = 0.35f;

/// The piece under `world`: of those whose bounds (grown by PickSlack) hold it, the one with the smallest
/// bounds, so a small piece lying on a big one can be picked; null for none.
Engine::GameObject* Pick(const std::vector<Engine::GameObject*>& pieces, Engine::Vec2 world);

}  // namespace Quorvel::StagePiecePicker
