#pragma once
// One body of an enemy: it knows its parts and carries out a core break
// (every part still whole breaks, then the controller checks whether the
// whole enemy died). A cell is dead when all its parts are broken.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "types/EEnemyShape.h"

namespace Quorvel::Engine {
class Transform;
}

namespace Quorvel {

class EnemyController;
class EnemyParts;

class EnemyCell : public Engine::Component {
public:
    EEnemyShape EnemyShape = EEnemyShape::Triangle;
    std::vector<Engine::Ref<EnemyParts>> Parts;
    Engine::Ref<EnemyController> Controller;

    void OnEnable() override;

    void SetShapeEnum(EEnemyShape shape) { EnemyShape = shape; }
    /// Appends the part and makes this cell its owner.
    void AddPart(EnemyParts& part);
    void SetLinkedEnemyController(EnemyController* controller);
    /// True when every part is broken (a cell without parts counts as dead).
    bool IsDeadCell() const;
    /// Marks one weakpoint spot of the cell's layers or armor as exposed: spots
    /// on armor when the cell has both kinds, else on whichever kind it has.
    void ExposeWeakpoint();
    /// Breaks every part not yet broken, in order, then runs the controller's death check.
    void OnCoreBreak(Engine::Transform* other);
};

}  // namespace Quorvel
