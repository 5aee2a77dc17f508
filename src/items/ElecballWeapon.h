#pragma once
// The electric ball: it homes on the living core nearest to it along two
// randomly chosen easing curves (one per axis), sticks to the first enemy part
// it enters and, after a short delay, switches on its strike zone, which
// breaks every part it overlaps. It is destroyed by a solid wall, when no core
// is left to home on, and together with the part it sticks to.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/tween/AnimationCurve.h"

namespace Quorvel::Engine {
class Collider2D;
class GameObject;
class ParticleEffect;
}  // namespace Quorvel::Engine

namespace Quorvel {

class EnemyCore;

class ElecballWeapon : public Engine::Component {
public:
    /// The strike zone, on the Ghost layer.
    Engine::Ref<Engine::Collider2D> GhostCollider;
    Engine::Ref<Engine::Collider2D> Col2D;
    Engine::Ref<Engine::ParticleEffect> Effect;
    std::vector<Engine::AnimationCurve> Curves;
    float SecondPerDistance = 3.0f;
    float Delay = 0.3f;

    void Setup();
    bool IsStuck() const { return stuck; }

    void OnTriggerEnter(Engine::Collider2D& other) override;

    /// The living core nearest to `position` (the earlier one on a tie), or null.
    static EnemyCore* NearestCore(Engine::Vec2 position);

private:
    Engine::Routine Homing();
    Engine::Routine Strike(Engine::Ref<Engine::GameObject> part);

    bool stuck = false;
    Engine::RoutineHandle homing;
};

}  // namespace Quorvel
