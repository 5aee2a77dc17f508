#pragma once
// Placement of one object of a stage layout relative to its parent. z of the
// position is always 0 and z of the scale always 1, so only x and y are kept.

#include "platform/core/Math.h"

namespace Quorvel::Engine {
class Transform;
}

namespace Quorvel {

struct SerializedTransform {
    Engine::Vec2 LocalPosition{0.0f, 0.0f};
    /// Euler angles in degrees; in practice only z (about the screen normal) is used.
    Engine::Vec3 LocalRotation{0.0f, 0.0f, 0.0f};
    Engine::Vec2 LocalScale{1.0f, 1.0f};

    SerializedTransform() = default;
    SerializedTransform(Engine::Vec2 position, Engine::Vec3 rotation, Engine::Vec2 scale)
        : LocalPosition(position), LocalRotation(rotation), LocalScale(scale) {}
    /// Takes x and y of the local position, the local Euler angles and x and y of the local scale.
    explicit SerializedTransform(const Engine::Transform& placed);

    bool operator==(const SerializedTransform&) const = default;
};

}  // namespace Quorvel
