#pragma once
// One placed enemy: it owns its cells, decides how they move and when the
// whole enemy is dead. Motion starts when the controller first runs (the
// frame after it was spawned) and again each time it is re-enabled.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "types/EEnemyType.h"

namespace Quorvel {

class EnemyCell;
struct SerializedTransform;

class EnemyController : public Engine::Component {
public:
    EEnemyType EnemyType = EEnemyType::Normal;
    std::vector<Engine::Ref<EnemyCell>> Cells;
    /// False: the stored rotation was replaced by a random one when placed.
    bool FixedRotation = true;

    void OnEnable() override;
    void Start() override;

    /// True when every cell is dead (no cells counts as dead).
    virtual bool IsDead() const;
    virtual void OnDeath() {}
    /// Loads the controller's settings record (empty: keep the template's).
    virtual void SetData(const std::string& json) { (void)json; }
    /// The settings record as the stage editor stores it.
    virtual std::string GetData() const { return {}; }

    /// Applies the stored placement; without a fixed rotation the enemy gets a
    /// random angle about the screen normal instead of the stored one.
    void SetTransform(const SerializedTransform& stored, bool fixedRotation);
    /// Appends the cell and makes this controller its owner.
    void AddCell(EnemyCell& cell);
    /// The death check after a core break: OnDeath once, when every cell is dead.
    void OnCoreDeath();

protected:
    /// Starts (or restarts) the motion of the cells; nothing for standing enemies.
    virtual void StartMotion() {}
    /// "EnemyController.<type> '<object name>'" for log lines.
    std::string Describe() const;

    bool initialized = false;

private:
    bool dead = false;
};

}  // namespace Quorvel
