#pragma once
// A one-shot particle burst of the text effects. Idle instances are kept in
// the class's ListPool (added when created and whenever switched off; the
// list lives in the game state, so every Runtime starts with an empty one);
// Play takes the instance out, plays its particle system and sounds the typo chime.

#include <algorithm>
#include <vector>

#include "events/AudioEvent.h"
#include "events/GameEvents.h"
#include "framework/EffectPoolsState.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleEffect.h"

namespace Quorvel {

template <class T>
class PunchParticle : public Engine::Component {
public:
    /// The idle instances of T in the current game state.
    static std::vector<Engine::Ref<T>>& ListPool() {
        return EffectPoolsState::Current<T, std::vector<Engine::Ref<T>>>();
    }

    Engine::Ref<Engine::ParticleEffect> Particle;

    /// The first idle instance still alive, or null.
    static T* TakeIdle() {
        for (const auto& ref : ListPool()) {
            if (T* t = ref.Get(); t && !t->Owner().IsDestroying()) return t;
        }
        return nullptr;
    }

    void Awake() override {
        if (!Particle) Particle = Engine::Ref<Engine::ParticleEffect>(GetComponent<Engine::ParticleEffect>());
        AddToPool();
    }
    void OnDisable() override { AddToPool(); }

    void Play() {
        Owner().SetActive(true);
        std::erase_if(ListPool(), [this](const Engine::Ref<T>& r) { return r.IsNull() || r == static_cast<T*>(this); });
        if (Particle) Particle->Play();
        Events().Audio.PlayUI.Invoke(EClip::SFX_TypoCombo);
    }

private:
    void AddToPool() {
        T* self = static_cast<T*>(this);
        std::vector<Engine::Ref<T>>& pool = ListPool();
        if (std::none_of(pool.begin(), pool.end(), [self](const Engine::Ref<T>& r) { return r == self; })) {
            pool.emplace_back(self);
        }
    }
};

}  // namespace Quorvel
