#pragma once
// A pooled one-shot effect of an item (the heart's revive burst, the battery's
// recharge sign): when shown it plays its particle effects and, after its
// lifetime, switches its object off, which returns it to its kind's pool.

#include "framework/PooledEffect.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/render/ParticleEffect.h"

namespace Quorvel {

template <class T>
class TimedItemEffect : public PooledEffect<T> {
public:
    float Lifetime = 1.0f;

    void OnEnable() override {
        for (Engine::ParticleEffect* fx : this->Owner().template GetComponentsInChildren<Engine::ParticleEffect>()) {
            fx->Play(false);
        }
        this->StartRoutine(Life());
    }

private:
    Engine::Routine Life() {
        co_await Engine::Wait::Seconds(Lifetime);
        this->Owner().SetActive(false);
    }
};

/// The burst played when the heart item revives the ball.
class HeartEffect : public TimedItemEffect<HeartEffect> {};
/// The sign shown when the battery item recharges a hyper point.
class BatteryFillSign : public TimedItemEffect<BatteryFillSign> {};

}  // namespace Quorvel
