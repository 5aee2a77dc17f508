/*
 * Places an enemy, starts its motion and detects its death once. Cells receive a link back to the
 * controller in OnEnable or AddCell, and their core breaks arrive through OnCoreDeath, which asks
 * IsDead about the cells before calling the OnDeath hook.
 */
#include "enemies/EnemyController.h"

#include <fmt/format.h>

#include "enemies/EnemyCell.h"
#include "framework/Placement.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "stage/SerializedTransform.h"

namespace Quorvel {

void EnemyController::OnEnable() {
    for (const Engine::Ref<EnemyCell>& cell : Cells) {
        if (EnemyCell* c = cell.Get()) c->SetLinkedEnemyController(this);
    }
    // On the first enable Start has not run yet and will begin the motion itself. Without the flag
    // the motion would be started twice.
    if (initialized) StartMotion();
}

void EnemyController::Start() {
    initialized = true;
    StartMotion();
}

bool EnemyController::IsDead() const {
    for (const Engine::Ref<EnemyCell>& cell : Cells) {
        const EnemyCell* c = cell.Get();
        if (c && !c->IsDeadCell()) return false;
    }
    return true;
}

void EnemyController::SetTransform(const SerializedTransform& stored, bool fixedRotation) {
    Placement::SetTransformBy(GetTransform(), stored);
    FixedRotation = fixedRotation;
    // The random angle must come after the stored placement is applied, which would otherwise
    // overwrite it.
    if (!fixedRotation) {
        GetTransform().SetLocalEulerAngles({0.0f, 0.0f, Engine::Random::StaticRange(0.0f, 360.0f)});
    }
}

void EnemyController::AddCell(EnemyCell& cell) {
    Cells.emplace_back(&cell);
    cell.SetLinkedEnemyController(this);
}

void EnemyController::OnCoreDeath() {
    // A core break re-enters the cell's break, so the check can run twice for one death.
    if (dead || !IsDead()) return;
    dead = true;
    OnDeath();
}

std::string EnemyController::Describe() const {
    const std::string type = fmt::format("EnemyController.{}", EnumName(EnemyType));
    return Owner().Name() == type ? type : fmt::format("{} '{}'", type, Owner().Name());
}

}  // namespace Quorvel
