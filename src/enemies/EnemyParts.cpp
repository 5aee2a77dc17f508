/*
 * Gives enemy parts their look and decides which contacts count as hits. SetSkin dresses the
 * sprite from the chapter skin, while the two ApplyShared functions filter contacts by the
 * attacker's layer and pass those that count to a callback supplied by the part. Both ignore a
 * part whose isBroken is set; they do not set it themselves, so later hits are dropped only once
 * the response has led to a break.
 */
#include "enemies/EnemyParts.h"

#include "enemies/AttackableObject.h"
#include "enemies/EnemyCell.h"
#include "enemies/EnemyChapterSkin.h"
#include "enemies/EnemyPartEffector.h"
#include "enemies/EnemySeams.h"
#include "enemies/PartPattern.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/render/SpriteRenderer.h"

namespace Quorvel {

void EnemyParts::Awake() {
    rend = Engine::Ref<Engine::SpriteRenderer>(GetComponent<Engine::SpriteRenderer>());
}

void EnemyParts::SetLinkedCell(EnemyCell* cell) {
    Cell = Engine::Ref<EnemyCell>(cell);
}

Engine::SpriteRenderer* EnemyParts::Renderer() const {
    return rend.Get();
}

void EnemyParts::PlayBreakingEffect(Engine::Vec3 worldPosition) {
    if (EnemyPartEffector* effector = Effector.Get()) effector->PlayEffect(worldPosition);
}

void EnemyParts::SetSkin(const EnemyChapterSkin& chapterSkin) {
    // Looked up here as well, so that a skin can be applied before Awake has cached the renderer.
    if (!rend) rend = Engine::Ref<Engine::SpriteRenderer>(GetComponent<Engine::SpriteRenderer>());
    Engine::SpriteRenderer* sprite = rend.Get();
    if (!sprite) return;
    if (const Engine::Sprite* shape = SkinData ? SkinData->GetSprite(chapterSkin.EnemyBodySpriteType) : nullptr) {
        sprite->Shape = *shape;
    } else {
        // Skin data must cover every sprite type the chapters use; without one the part shows nothing.
        Engine::Log::Warning("Enemies", "part '{}' has no sprite of type {} in its skin data", Owner().Name(),
                             EnumName(chapterSkin.EnemyBodySpriteType));
        sprite->Shape = Engine::Sprite{};
        sprite->Shape.Kind = Engine::SpriteKind::None;
    }
    // Only the body fades: a layer's tint gets 0.5 while its glow colour stays at full alpha.
    const float alpha = EnemyPart == EEnemyPart::Layer ? 0.5f : 1.0f;
    sprite->Tint = chapterSkin.EnemyBodyColor.WithAlpha(alpha);
    sprite->GlowColor = chapterSkin.EnemyBodyColor.WithAlpha(1.0f);
    // The colour-blind palette takes the chapter's colour's place where the player chose it.
    if (PartPattern* pattern = GetComponent<PartPattern>()) pattern->Apply();
}

void EnemyParts::OnBreak(Engine::Transform* other) {
    // The flag is set before the part's response runs, so a hit that arrives during OnBroken finds
    // the part already broken and is ignored by the shared rules.
    isBroken = true;
    OnBroken(other);
}

ELayer EnemyParts::LayerOf(const Engine::GameObject& object) {
    // An object's layer number is taken directly as an ELayer value, so the engine's layers and
    // the enum must keep the same numbering.
    return static_cast<ELayer>(object.Layer());
}

Engine::Vec3 EnemyParts::AttackerPoint(const Engine::Collider2D& attacker) {
    const Engine::Vec3 own = attacker.GetTransform().Position();
    return {attacker.ClosestPoint(own.XY()), 0.0f};
}

Engine::Vec3 EnemyParts::FirstContactPoint(const Engine::Collision2D& collision) const {
    if (collision.ContactCount() > 0) return {collision.GetContact(0).Point, 0.0f};
    return GetTransform().Position();
}

bool EnemyParts::HasAttackable(const Engine::GameObject& attacker) {
    return attacker.GetComponentInParent<AttackableObject>() != nullptr;
}

bool EnemyParts::DisableAttacker(Engine::GameObject& attacker) {
    return DisableAttackableObject(attacker);
}

void EnemyParts::ApplySharedSolidHit(const Engine::Collision2D& collision,
                                     const std::function<void(Engine::Transform*)>& hit) {
    Engine::GameObject* other = collision.Other.Get();
    if (isBroken || !other) return;
    switch (LayerOf(*other)) {
        case ELayer::Ball:
        case ELayer::Weapon:
        case ELayer::Clone:
            hit(&other->GetTransform());
            break;
        case ELayer::Pass:
            hit(&other->GetTransform());
            // The penetration is taken after the part's response, so the response sees the count
            // as it was at contact.
            EnemyStage().SubtractPenetration(*other);
            break;
        default:
            break;
    }
}

void EnemyParts::ApplySharedTriggerHit(Engine::Collider2D& other, const std::function<void(Engine::Transform*)>& hit) {
    Engine::GameObject& attacker = other.Owner();
    if (isBroken) return;
    switch (LayerOf(attacker)) {
        case ELayer::Weapon:
        case ELayer::Ghost:
        case ELayer::Pass:
            hit(&attacker.GetTransform());
            // Disabled after the response, which is given the attacker's transform. The ball and
            // clone layers fall to the default here: through a trigger they do nothing.
            DisableAttacker(attacker);
            break;
        default:
            break;
    }
}

}  // namespace Quorvel
