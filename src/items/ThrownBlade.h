#pragma once
// A blade thrown from the ball (the knife and the axe): it flies in a straight
// line along its own rotated axes while its sprite spins, breaks every part it
// passes through, and switches itself off after its lifetime. Walls switch it
// off earlier. Each kind keeps its own pool (`QueueKnife`).

#include "framework/PooledEffect.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"

namespace Quorvel {

template <class T>
class ThrownBlade : public PooledEffect<T> {
public:
    using QueueKnife = EffectPool<T>;

    /// "Flying" means this collider is enabled.
    Engine::Ref<Engine::Collider2D> Col2D;
    /// The spinning sprite's transform.
    Engine::Ref<Engine::GameObject> Blade;
    Engine::Vec3 Direction;
    float Speed = 0.0f;
    float Lifetime = 4.0f;
    /// Degrees per second.
    float SpinSpeed = 540.0f;

    bool IsFlying() const { return Col2D && Col2D->Enabled(); }

    void Setup(Engine::Vec3 direction, float speed) {
        Direction = direction;
        Speed = speed;
        this->GetTransform().SetEulerAngles({0.0f, 0.0f, Engine::Random::StaticRange(0.0f, 360.0f)});
        if (Col2D) Col2D->SetEnabled(true);
        this->StopRoutine(life);
        life = this->StartRoutine(Life());
    }

    void Update() override {
        if (!IsFlying()) return;
        const float dt = Engine::Time::DeltaTime();
        if (Blade) Blade->GetTransform().Rotate(SpinSpeed * dt);
        Engine::Transform& t = this->GetTransform();
        const Engine::Vec2 step = t.Right() * (Direction.x * Speed * dt) + t.Up() * (Direction.y * Speed * dt);
        t.Translate({step, 0.0f});
    }

    void OnDisable() override {
        if (Col2D) Col2D->SetEnabled(false);
        this->StopAllRoutines();
        life.Reset();
        PooledEffect<T>::OnDisable();
    }

private:
    Engine::Routine Life() {
        co_await Engine::Wait::Seconds(Lifetime);
        this->Owner().SetActive(false);
    }

    Engine::RoutineHandle life;
};

/// The knife item's attack object.
class KnifeWeapon : public ThrownBlade<KnifeWeapon> {};
/// The axe item's attack object: a knife with its own pool and look.
class AxeWeapon : public ThrownBlade<AxeWeapon> {};

}  // namespace Quorvel
