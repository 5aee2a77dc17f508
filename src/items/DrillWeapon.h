#pragma once
// The drill item's attack object: it bores along its own x axis with a
// shaking head and a small sideways jitter. It breaks the first two enemy
// parts it enters and then stops; a solid wall stops it at once.

#include "framework/PooledEffect.h"
#include "platform/core/Ref.h"
#include "platform/tween/AnimationCurve.h"

namespace Quorvel::Engine {
class Collider2D;
class SpriteRenderer;
class GameObject;
}  // namespace Quorvel::Engine

namespace Quorvel {

class DrillWeapon : public PooledEffect<DrillWeapon> {
public:
    using QueueWeapon = EffectPool<DrillWeapon>;

    Engine::Ref<Engine::Collider2D> Col2D;
    Engine::Ref<Engine::GameObject> Head;
    Engine::Ref<Engine::SpriteRenderer> Body;
    /// The head's shake over one 0.9 s cycle, times (0.4, 0).
    Engine::AnimationCurve Curve{{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}};
    float Speed = 10.0f;

    /// Parts it may still enter before stopping; it stops when this drops below zero.
    int penatration = 1;

    void Setup(float speed = 10.0f);
    bool IsFlying() const;

    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Engine::Collider2D& other) override;
    void OnDisable() override;

private:
    float f = 0.0f;
    float counter = 0.0f;
    float changer = 0.0f;
    float flipTimer = 0.0f;
    float dir = 1.0f;
    Engine::Vec2 jitter;
};

}  // namespace Quorvel
