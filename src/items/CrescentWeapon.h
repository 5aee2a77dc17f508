#pragma once
// A crescent of the crescent item's burst: it flies in a straight world-space
// line while its sprite spins, until a wall, the part it hits (which uses it
// up) or the change of stage switches it off.

#include "framework/PooledEffect.h"
#include "platform/core/Ref.h"

namespace Quorvel::Engine {
class Collider2D;
class GameObject;
}  // namespace Quorvel::Engine

namespace Quorvel {

class CrescentWeapon : public PooledEffect<CrescentWeapon> {
public:
    using QueueWeapon = EffectPool<CrescentWeapon>;

    Engine::Ref<Engine::Collider2D> Col2D;
    Engine::Ref<Engine::GameObject> Blade;
    /// World-space unit direction.
    Engine::Vec2 Direction{1.0f, 0.0f};
    float Speed = 14.4f;
    /// Degrees per second.
    float SpinSpeed = 1080.0f;

    void Setup(Engine::Vec2 direction);

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
};

}  // namespace Quorvel
