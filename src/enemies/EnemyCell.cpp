/*
 * Ties parts to their cell and spreads a break from one part to the rest. Each part gets a link
 * back here in OnEnable or AddPart; a breaking core or a struck weakpoint follows it to
 * OnCoreBreak, which then reports up to the controller.
 */
#include "enemies/EnemyCell.h"

#include "enemies/EnemyController.h"
#include "enemies/EnemyParts.h"
#include "enemies/EnemyWeakpoint.h"
#include "framework/Chance.h"

namespace Quorvel {

void EnemyCell::OnEnable() {
    for (const Engine::Ref<EnemyParts>& part : Parts) {
        if (EnemyParts* p = part.Get()) p->SetLinkedCell(this);
    }
}

void EnemyCell::AddPart(EnemyParts& part) {
    Parts.emplace_back(&part);
    part.SetLinkedCell(this);
}

void EnemyCell::SetLinkedEnemyController(EnemyController* controller) {
    Controller = Engine::Ref<EnemyController>(controller);
}

bool EnemyCell::IsDeadCell() const {
    for (const Engine::Ref<EnemyParts>& part : Parts) {
        const EnemyParts* p = part.Get();
        // A part that no longer exists counts as broken, so it cannot keep the cell alive.
        if (p && !p->IsBroken()) return false;
    }
    return true;
}

void EnemyCell::ExposeWeakpoint() {
    bool hasLayer = false;
    bool hasArmor = false;
    for (const Engine::Ref<EnemyParts>& part : Parts) {
        const EnemyParts* p = part.Get();
        if (!p) continue;
        hasLayer |= p->EnemyPart == EEnemyPart::Layer;
        hasArmor |= p->EnemyPart == EEnemyPart::Armor;
    }
    // One kind present: spots of either kind qualify; otherwise armor only.
    const bool eitherKind = hasLayer != hasArmor;
    // A layer without armor gives true != false, so its spots enter the pool; with both kinds the
    // flags are equal and layer spots stay out.
    std::vector<Engine::Ref<EnemyWeakpoint>> spots;
    for (const Engine::Ref<EnemyParts>& part : Parts) {
        const EnemyParts* p = part.Get();
        if (!p) continue;
        const bool candidate = p->EnemyPart == EEnemyPart::Armor || (eitherKind && p->EnemyPart == EEnemyPart::Layer);
        if (!candidate) continue;
        for (const Engine::Ref<EnemyWeakpoint>& spot : p->LinkedWeakpoint) {
            if (spot) spots.push_back(spot);
        }
    }
    if (auto picked = Chance::Pick(spots)) {
        if (EnemyWeakpoint* spot = picked->Get()) spot->SetAsWeakpoint();
    }
}

void EnemyCell::OnCoreBreak(Engine::Transform* other) {
    // Index loop: a break may re-enter this cell (the core's own break does).
    for (std::size_t i = 0; i < Parts.size(); ++i) {
        EnemyParts* part = Parts[i].Get();
        if (part && !part->IsBroken()) part->OnBreak(other);
    }
    // This has to follow the loop, because the controller's check looks at every part. A
    // re-entrant call reports here too, so one break can reach the controller more than once.
    if (EnemyController* controller = Controller.Get()) controller->OnCoreDeath();
}

}  // namespace Quorvel
