#pragma once
// One enemy of a stage layout: its controller, its cells and each cell's parts.
// The part template is chosen by the pair (cell's EnemyShape, EnemyPart).

#include <string>
#include <vector>

#include "stage/SerializedTransform.h"
#include "types/EEnemyPart.h"
#include "types/EEnemyShape.h"
#include "types/EEnemyType.h"

namespace Quorvel {

struct SerializedEnemyPart {
    EEnemyPart EnemyPart = EEnemyPart::Core;
    /// Placement relative to the cell.
    SerializedTransform EnemyPartTransform;
};

struct SerializedEnemyCell {
    EEnemyShape EnemyShape = EEnemyShape::Triangle;
    /// Placement relative to the controller.
    SerializedTransform EnemyCellTransform;
    /// The cell's parts, in build order.
    std::vector<SerializedEnemyPart> ListEnemyParts;
};

struct EnemySetupData {
    EEnemyType EnemyType = EEnemyType::Normal;
    /// Placement of the controller under the stage's enemy holder.
    SerializedTransform EnemyControllorTransform;
    /// The enemy's cells, in build order.
    std::vector<SerializedEnemyCell> ListEnemyCells;
    /// Keep the stored rotation (true) or replace it by a random angle when built (false).
    bool FixedRotation = true;
    /// The controller's own settings as a JSON text; may be empty.
    std::string Data;
};

}  // namespace Quorvel
