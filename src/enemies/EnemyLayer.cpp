/*
 * Breaks a protective layer on a qualifying contact and fades it out over several frames. Both
 * contact handlers use the shared hit filters and end in OnHitLayer. OnBroken cuts off contact at
 * once and starts Hide, which animates the layer and finally deactivates it. A struck weakpoint
 * goes to the cell instead.
 */
#include "enemies/EnemyLayer.h"

#include <utility>
#include <vector>

#include "enemies/EnemyCell.h"
#include "enemies/EnemyWeakpoint.h"
#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/render/SpriteRenderer.h"

namespace Quorvel {

void EnemyLayer::OnCollisionEnter(const Engine::Collision2D& collision) {
    ApplySharedSolidHit(collision, [this](Engine::Transform* attacker) { OnHitLayer(attacker); });
}

void EnemyLayer::OnTriggerEnter(Engine::Collider2D& other) {
    ApplySharedTriggerHit(other, [this](Engine::Transform* attacker) { OnHitLayer(attacker); });
}

void EnemyLayer::OnHitLayer(Engine::Transform* attacker) {
    OnBreak(attacker);
    Events().QV.OnHitPart.Invoke();
}

void EnemyLayer::OnBroken(Engine::Transform* other) {
    (void)other;
    PlayBreakingEffect(GetTransform().Position());
    // Contact is cut here and not at the end of Hide, because the object stays active throughout
    // the fade.
    Owner().SetLayer(LayerIndex(ELayer::Air));
    for (const Engine::Ref<EnemyWeakpoint>& spot : LinkedWeakpoint) {
        if (EnemyWeakpoint* w = spot.Get()) w->SetColliderEnabled(false);
    }
    // A layer broken as part of a whole-cell break may already be inactive.
    if (Owner().ActiveInHierarchy()) StartRoutine(Hide());
}

void EnemyLayer::OnHitWeakpoint(Engine::Transform* other) {
    if (EnemyCell* cell = Cell.Get()) cell->OnCoreBreak(other);
}

Engine::Routine EnemyLayer::Hide() {
    // The starting scale is kept because interpolating from the live scale would compound the
    // growth each frame.
    const Engine::Vec3 scale = GetTransform().LocalScale();
    // The spots and markers on the layer fade with it.
    std::vector<std::pair<Engine::Ref<Engine::SpriteRenderer>, float>> onTop;
    for (Engine::SpriteRenderer* child : Owner().GetComponentsInChildren<Engine::SpriteRenderer>()) {
        // The layer's own sprite is left out since it fades from a fixed 0.5, while the others
        // fade from the alpha recorded here.
        if (child != rend.Get()) onTop.emplace_back(child, child->Tint.a);
    }
    float fraction = 0.0f;
    while (true) {
        co_await Engine::Wait::NextFrame();
        // With 0.1 s frames the fraction rises by a third each time: after the first the layer's
        // alpha is about 0.33 and its scale about 1.17 times the start.
        fraction += Engine::Time::DeltaTime() / HideDuration;
        if (Engine::SpriteRenderer* sprite = rend.Get()) {
            sprite->Tint = sprite->Tint.WithAlpha(Engine::Mathf::Lerp(0.5f, 0.0f, fraction));
        }
        for (const auto& [child, alpha] : onTop) {
            // A child may be destroyed during the fade, so its reference is resolved again each
            // frame.
            if (Engine::SpriteRenderer* c = child.Get())
                c->Tint = c->Tint.WithAlpha(Engine::Mathf::Lerp(alpha, 0.0f, fraction));
        }
        GetTransform().SetLocalScale(Engine::Mathf::Lerp(scale, scale * 1.5f, fraction));
        if (fraction >= 1.0f) break;
    }
    Owner().SetActive(false);
}

}  // namespace Quorvel
