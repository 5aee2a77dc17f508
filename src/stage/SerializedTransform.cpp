/*
 * Flattens a placed transform into its layout record, from local values, leaving the parent's
 * placement out.
 */
#include "stage/SerializedTransform.h"

#include "platform/core/Transform.h"

namespace Quorvel {

SerializedTransform::SerializedTransform(const Engine::Transform& placed)
    : LocalPosition(placed.LocalPosition().XY()),
      LocalRotation(placed.LocalEulerAngles()),
      LocalScale(placed.LocalScale().XY()) {}

}  // namespace Quorvel
