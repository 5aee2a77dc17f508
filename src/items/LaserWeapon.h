#pragma once
// The laser item's beam: it grows from the ball along a random direction at
// FullLength per second until it is FullLength long, then thins out for a
// second while its start flash shrinks, and finally its beam part flies off
// along the beam; once that part is MaxDistance away the beam switches off.
// Its box collider always covers the beam, so every part across it breaks.

#include "framework/PooledEffect.h"
#include "platform/core/Ref.h"

namespace Quorvel::Engine {
class BoxCollider;
class SpriteRenderer;
class GameObject;
}  // namespace Quorvel::Engine

namespace Quorvel {

class LaserWeapon : public PooledEffect<LaserWeapon> {
public:
    using QueueWeapon = EffectPool<LaserWeapon>;

    Engine::Ref<Engine::BoxCollider> Col2D;
    /// The beam's sprite; it is drawn from the origin along local x.
    Engine::Ref<Engine::SpriteRenderer> Beam;
    /// The part that flies off at the end (parent of the beam and its collider).
    Engine::Ref<Engine::GameObject> Laser;
    Engine::Ref<Engine::GameObject> StartEffect;
    float FullLength = 120.0f;
    float MaxDistance = 1200.0f;
    float Height = 2.56f;

    void Setup();
    bool IsFlying() const;
    float Length() const { return length; }

    void Update() override;
    void OnDisable() override;

private:
    void Apply(float height);

    float length = 0.0f;
    float f = 0.0f;
    bool full = false;
};

}  // namespace Quorvel
