#pragma once
// Base of the enemy parts (core, layer, armor): one sprite with its own
// collider, broken by the first qualifying hit. There are no hit points:
// `isBroken` only ever goes from false to true. The owning cell (EnemyCell)
// carries out the break of a whole cell.

#include <functional>
#include <vector>

#include "enemies/EnemyPartSkinData.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "types/EEnemyPart.h"
#include "types/ELayer.h"

namespace Quorvel::Engine {
class Collider2D;
class GameObject;
class SpriteRenderer;
struct Collision2D;
}  // namespace Quorvel::Engine

namespace Quorvel {

class EnemyCell;
class EnemyPartEffector;
class EnemyWeakpoint;
struct EnemyChapterSkin;

class EnemyParts : public Engine::Component {
public:
    /// The kind, authored on the template (the subclasses set their own).
    EEnemyPart EnemyPart = EEnemyPart::Core;
    /// Weakpoint spots sitting on this part (child objects).
    std::vector<Engine::Ref<EnemyWeakpoint>> LinkedWeakpoint;
    EnemyPartSkinHandle SkinData;
    Engine::Ref<EnemyPartEffector> Effector;
    /// The owning cell; set by the cell.
    Engine::Ref<EnemyCell> Cell;

    void Awake() override;

    virtual void OnHitWeakpoint(Engine::Transform* other) { (void)other; }
    virtual void OnBroken(Engine::Transform* other) { (void)other; }
    virtual void Hit() {}
    virtual void PlayBreakingEffect(Engine::Vec3 worldPosition);

    /// Shows the skin's sprite for the chapter's sprite type in the chapter's
    /// body colour, half transparent for a layer and opaque otherwise.
    void SetSkin(const EnemyChapterSkin& chapterSkin);
    void SetLinkedCell(EnemyCell* cell);
    /// Marks the part broken and runs its break.
    void OnBreak(Engine::Transform* other);
    bool IsBroken() const { return isBroken; }
    Engine::SpriteRenderer* Renderer() const;

protected:
    friend class EnemyWeakpoint;  // an unmarked spot breaks its mother part directly

    // Contact helpers shared by the parts and the weakpoint spots.
    static ELayer LayerOf(const Engine::GameObject& object);
    /// The point of the attacker's collider nearest to the attacker's own position.
    static Engine::Vec3 AttackerPoint(const Engine::Collider2D& attacker);
    /// The first contact point, or this object's position when none was reported.
    Engine::Vec3 FirstContactPoint(const Engine::Collision2D& collision) const;
    /// Calls Disable on the attacker's AttackableObject, when it has one.
    static bool DisableAttacker(Engine::GameObject& attacker);
    static bool HasAttackable(const Engine::GameObject& attacker);

    // The contact rules cores and layers share. A solid hit by the ball, a weapon or a
    // clone counts; a piercing ball also loses a penetration. Through a trigger, weapons,
    // ghost-layer strikes and the piercing ball count and the attacker is disabled.
    // `hit` runs the part's own response with the attacker's transform.
    void ApplySharedSolidHit(const Engine::Collision2D& collision, const std::function<void(Engine::Transform*)>& hit);
    void ApplySharedTriggerHit(Engine::Collider2D& other, const std::function<void(Engine::Transform*)>& hit);

    bool isBroken = false;
    Engine::Ref<Engine::SpriteRenderer> rend;
};

}  // namespace Quorvel
