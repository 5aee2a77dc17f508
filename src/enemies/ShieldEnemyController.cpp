/*
 * Gathers the shields found under the enemy and drives them as one group: Awake fills the list,
 * SetData and GetData carry each shield's settings from and to JSON, and StartMotion and OnDeath
 * begin and end the spin. Data entries match shields by list position, so SetData has nothing to
 * fill until Awake has run. References that have gone empty are skipped.
 */
#include "enemies/ShieldEnemyController.h"

#include "data/SaveJson.h"
#include "enemies/EnemyControllerData.h"
#include "enemies/EnemyShield.h"
#include "platform/core/GameObject.h"

namespace Quorvel {

void ShieldEnemyController::Awake() {
    // Without this, a second run would list each shield twice.
    Shields.clear();
    for (EnemyShield* shield : Owner().GetComponentsInChildren<EnemyShield>(true)) Shields.emplace_back(shield);
}

void ShieldEnemyController::SetData(const std::string& json) {
    const auto data = EnemyData::Read<std::vector<ShieldData>>(json, Describe());
    if (!data) return;
    if (data->size() < Shields.size())
        EnemyData::WarnShortList(Describe(), "the shield list", data->size(), Shields.size());
    // With 3 entries for 4 shields, the first 3 are set and the fourth keeps its current values;
    // surplus entries are ignored.
    const std::size_t count = std::min(Shields.size(), data->size());
    for (std::size_t i = 0; i < count; ++i) {
        EnemyShield* shield = Shields[i].Get();
        if (!shield) continue;
        const ShieldData& d = (*data)[i];
        shield->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, d.Degree});
        shield->CycleDuration = d.Duration;
        shield->Clockwise = d.Clockwise;
    }
}

std::string ShieldEnemyController::GetData() const {
    std::vector<ShieldData> data;
    for (const Engine::Ref<EnemyShield>& s : Shields) {
        const EnemyShield* shield = s.Get();
        if (!shield) continue;
        data.push_back({shield->GetTransform().LocalEulerAngles().z, shield->CycleDuration, shield->Clockwise});
    }
    return ToSaveJson(data);
}

void ShieldEnemyController::StartMotion() {
    for (const Engine::Ref<EnemyShield>& s : Shields) {
        if (EnemyShield* shield = s.Get()) shield->SpinShield();
    }
}

void ShieldEnemyController::OnDeath() {
    for (const Engine::Ref<EnemyShield>& s : Shields) {
        if (EnemyShield* shield = s.Get()) {
            shield->StopShield();
            shield->Explode();
        }
    }
}

}  // namespace Quorvel
