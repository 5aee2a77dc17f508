/*
 * Turns a fraction of a full circle into a direction, and writes flat placements to a transform's
 * local values.
 */
#include "framework/Placement.h"

#include <cmath>

#include "platform/core/Transform.h"

namespace Quorvel::Placement {

Engine::Vec2 ToDirection(float turns) {
    // A quarter turn, 0.25, becomes pi / 2 radians and so about (0, 1).
    const float radians = turns * 2.0f * Engine::Pi;
    return {std::cos(radians), std::sin(radians)};
}

void SetTransformBy(Engine::Transform& transform, Engine::Vec2 localPosition, Engine::Vec3 localRotation,
                    Engine::Vec2 localScale) {
    transform.SetLocalPosition({localPosition.x, localPosition.y, 0.0f});
    transform.SetLocalEulerAngles(localRotation);
    transform.SetLocalScale({localScale.x, localScale.y, 1.0f});
}

}  // namespace Quorvel::Placement
