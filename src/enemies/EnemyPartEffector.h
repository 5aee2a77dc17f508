#pragma once
// Plays a part's break effect: a sound and the chapter's particle template,
// spawned at the break position and destroyed 4 seconds later. The base
// plays nothing.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "types/EClip.h"

namespace Quorvel {

struct EnemyChapterSkin;

class EnemyPartEffector : public Engine::Component {
public:
    static constexpr float EffectLifetime = 4.0f;

    virtual void PlayEffect(Engine::Vec3 worldPosition) { (void)worldPosition; }

protected:
    /// Spawns `templateName` at the root at `worldPosition` and schedules its
    /// destruction; null (nothing spawned) for an empty or unknown name.
    static Engine::GameObject* SpawnEffect(const std::string& templateName, Engine::Vec3 worldPosition);
    static void PlaySound(EClip clip);
};

}  // namespace Quorvel
