#pragma once
// Directions, vector conversions and applying a stored placement (a layout's
// local position, rotation and scale) to an object's transform.

#include "platform/core/Math.h"

namespace Quorvel::Engine {
class Transform;
}  // namespace Quorvel::Engine

namespace Quorvel::Placement {

/// The unit vector at `turns` of a full turn: (cos, sin) of turns x 2 pi.
Engine::Vec2 ToDirection(float turns);
inline Engine::Vec2 ToVec2(Engine::Vec3 v) {
    return {v.x, v.y};
}
inline Engine::Vec3 ToDepthZero(Engine::Vec3 v) {
    return {v.x, v.y, 0.0f};
}

/// Local position (x, y, 0), local Euler angles in degrees, local scale (sx, sy, 1).
void SetTransformBy(Engine::Transform& transform, Engine::Vec2 localPosition, Engine::Vec3 localRotation,
                    Engine::Vec2 localScale);
/// The same from a stored placement with LocalPosition, LocalRotation and LocalScale members.
template <class Stored>
void SetTransformBy(Engine::Transform& transform, const Stored& stored) {
    SetTransformBy(transform, stored.LocalPosition, stored.LocalRotation, stored.LocalScale);
}

}  // namespace Quorvel::Placement
