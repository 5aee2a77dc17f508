#include "enemies/EnemyPartEffector.h"

#include "enemies/BreakParticle.h"
#include "events/AudioEvent.h"
#include "events/GameEvents.h"
#include "platform/core/GameObject.h"
#include "platform/core/TemplateRegistry.h"

namespace Quorvel {

Engine::GameObject* EnemyPartEffector::SpawnEffect(const std::string& templateName, Engine::Vec3 worldPosition) {
    if (templateName.empty()) return nullptr;
    Engine::GameObject* spawned = Engine::Instantiate(templateName, nullptr, worldPosition);
    if (!spawned) return nullptr;
    // The effect owns its own countdown: the part that spawned it is usually
    // deactivated in the same call, which would stop a countdown it owned.
    if (auto* effect = spawned->GetComponentInChildren<BreakParticle>(true)) {
        effect->DestroyAfter(EffectLifetime);
    } else {
        spawned->Destroy();
        return nullptr;
    }
    return spawned;
}

void EnemyPartEffector::PlaySound(EClip clip) {
    Events().Audio.Play.Invoke(clip);
}

}  // namespace Quorvel
