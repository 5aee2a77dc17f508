#pragma once
// One gimmick of a stage layout.

#include <string>

#include "stage/SerializedTransform.h"
#include "types/EGimmickType.h"

namespace Quorvel {

struct GimmickSetupData {
    EGimmickType GimmickType = EGimmickType::Slope45;
    /// Placement under the stage's gimmick holder.
    SerializedTransform GimmickTransform;
    float Bounciness = 1.0f;
    /// The gimmick's own settings as a JSON text; may be empty.
    std::string Data;
};

}  // namespace Quorvel
