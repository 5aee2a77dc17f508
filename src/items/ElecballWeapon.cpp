/*
 * Drives an electric ball through two phases, homing and then striking. Setup starts the Homing
 * routine, which picks the nearest living core and flies there, choosing again when that core is
 * lost. The first enemy contact sets `stuck`, ends the homing, parents the ball to the part and
 * starts Strike, which enables the ghost collider after a delay. The `stuck` flag separates the
 * phases, so later enemy contacts are ignored.
 */
#include "items/ElecballWeapon.h"

#include "enemies/EnemyCore.h"
#include "enemies/EnemyCoreState.h"
#include "enemies/EnemyParts.h"
#include "enemies/EnemyWeakpoint.h"
#include "enemies/IDamagable.h"
#include "events/AudioEvent.h"
#include "events/GameEvents.h"
#include "framework/Chance.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/ParticleEffect.h"
#include "types/EClip.h"
#include "types/ELayer.h"

namespace Quorvel {

EnemyCore* ElecballWeapon::NearestCore(Engine::Vec2 position) {
    EnemyCore* best = nullptr;
    float bestDistance = 0.0f;
    for (const Engine::Ref<EnemyCore>& ref : EnemyCore::State().ListAliveEnemies) {
        EnemyCore* core = ref.Get();
        if (!core || core->IsBroken() || !core->Owner().ActiveInHierarchy()) continue;
        const Engine::Vec2 d = core->GetTransform().Position().XY() - position;
        // Squared distance is enough for comparing and saves a square root per core.
        const float distance = d.x * d.x + d.y * d.y;
        if (!best || distance < bestDistance) {
            best = core;
            bestDistance = distance;
        }
    }
    return best;
}

void ElecballWeapon::Setup() {
    stuck = false;
    if (GhostCollider) GhostCollider->SetEnabled(false);
    if (Effect) Effect->Play();
    // Ends an earlier flight first, so that two routines never move the same ball.
    StopRoutine(homing);
    homing = StartRoutine(Homing());
}

Engine::Routine ElecballWeapon::Homing() {
    co_await Engine::Wait::NextFrame();
    Engine::Transform& t = GetTransform();
    while (!stuck) {
        EnemyCore* core = NearestCore(t.Position().XY());
        if (!core) {
            Owner().Destroy();
            co_return;
        }
        // The routine sleeps between frames and the core may be destroyed meanwhile, so it is held
        // by a Ref and looked up again after each wait.
        Engine::Ref<EnemyCore> target(core);
        const Engine::Vec2 start = t.Position().XY();
        // The goal is sampled once per leg; the curves run between two fixed points even if the
        // core moves.
        const Engine::Vec2 goal = core->GetTransform().Position().XY();
        const Engine::Vec2 d = goal - start;
        // With 3 seconds per distance, a core 5 units away takes 3 × 0.1 × 5 = 1.5 s. The 0.01
        // floor keeps the division by flightTime valid when the ball starts on top of the core.
        const float flightTime = std::max(SecondPerDistance * 0.1f * std::sqrt(d.x * d.x + d.y * d.y), 0.01f);
        // Two different curves, one per axis; a straight line when none are authored.
        static const Engine::AnimationCurve Straight = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        const Engine::AnimationCurve* xCurve = &Straight;
        const Engine::AnimationCurve* yCurve = &Straight;
        if (!Curves.empty()) {
            const int count = static_cast<int>(Curves.size());
            const int xi = Chance::RandomIndex(count);
            int yi = count > 1 ? Chance::RandomIndex(count - 1) : 0;
            // Draws from one index fewer and steps over xi, which makes the two curves differ
            // without a retry. With three curves and xi = 1, a draw of 0 stays 0 and a draw of 1
            // becomes 2. A single curve serves both axes.
            if (count > 1 && yi >= xi) ++yi;
            xCurve = &Curves[static_cast<std::size_t>(xi)];
            yCurve = &Curves[static_cast<std::size_t>(yi)];
        }
        float f = 0.0f;
        bool retarget = false;
        while (!stuck && !retarget) {
            f += Engine::Time::DeltaTime() / flightTime;
            t.SetPosition({Engine::Mathf::LerpUnclamped(start.x, goal.x, xCurve->Evaluate(f)),
                           Engine::Mathf::LerpUnclamped(start.y, goal.y, yCurve->Evaluate(f)), 0.0f});
            co_await Engine::Wait::NextFrame();
            EnemyCore* alive = target.Get();
            // A lost target ends only the inner loop; the outer one then starts a new leg from the
            // current position.
            retarget = !alive || alive->IsBroken() || !alive->Owner().ActiveInHierarchy();
        }
    }
}

void ElecballWeapon::OnTriggerEnter(Engine::Collider2D& other) {
    Engine::GameObject& touched = other.Owner();
    const int layer = touched.Layer();
    if (layer == LayerIndex(ELayer::Solid)) {
        Owner().Destroy();
        return;
    }
    if (stuck || layer != LayerIndex(ELayer::Enemy)) return;
    // Set before anything else so that the homing loops end and a second enemy contact cannot
    // start another strike.
    stuck = true;
    StopRoutine(homing);
    GetTransform().SetParent(&touched.GetTransform(), true);
    // A part broken by this very contact has already switched off, taking the electric ball with it.
    if (Owner().ActiveInHierarchy()) StartRoutine(Strike(Engine::Ref<Engine::GameObject>(&touched)));
}

Engine::Routine ElecballWeapon::Strike(Engine::Ref<Engine::GameObject> part) {
    co_await Engine::Wait::Seconds(Delay);
    Engine::GameObject* stuckTo = part.Get();
    // The part may be gone after the delay, in which case there is nothing left to strike.
    if (!stuckTo) co_return;
    // Only cores, armor plates and weakpoint spots are struck; a translucent layer is not.
    const bool damageable = dynamic_cast<IDamagable*>(stuckTo->GetComponent<EnemyParts>()) != nullptr ||
                            stuckTo->GetComponent<EnemyWeakpoint>() != nullptr;
    if (!damageable) co_return;
    Events().Audio.Play.Invoke(EClip::ItemSFX_ElecballHit);
    if (GhostCollider) GhostCollider->SetEnabled(true);
}

}  // namespace Quorvel
