#pragma once
// Base of every playfield fixture. The stage builder spawns a gimmick from its
// template, places it, then calls SetSkin, SetBounciness and SetData in that
// order; the stage editor reads GetData back into the layout. Zone components
// on child objects report touching objects through OnBounce.

#include <string>
#include <vector>

#include <initializer_list>

#include "gimmicks/GimmickSkin.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/SpriteRenderer.h"
#include "types/EClip.h"
#include "types/EGimmickType.h"
#include "types/ELayer.h"

namespace Quorvel {

class BallController;

class GimmickParent : public Engine::Component {
public:
    EGimmickType GimmickType = EGimmickType::Slope45;
    /// Painted with the chapter's gimmick body colour.
    std::vector<Engine::Ref<Engine::SpriteRenderer>> Bodies;
    /// Painted with the chapter's gimmick glow colour.
    std::vector<Engine::Ref<Engine::SpriteRenderer>> Glows;
    float Bounciness = 1.0f;

    void Awake() override;
    virtual void AddListener() {}
    virtual void SetSkin(const GimmickSkin& skin);
    virtual void SetBounciness(float value) { Bounciness = value; }
    /// `other` touched zone `index` of this gimmick.
    virtual void OnBounce(Engine::Transform& other, int index);
    /// The gimmick's own settings as JSON text; an empty text keeps the template's.
    virtual void SetData(const std::string& data);
    virtual std::string GetData() const { return {}; }

    /// The object that stands for a touching collider's owner: the object of
    /// the body it sits on (a ball's collider may sit on a child).
    static Engine::GameObject& ContactObject(Engine::Collider2D& other);
    /// True when `object` is on one of `layers`.
    static bool IsOnLayer(const Engine::GameObject& object, std::initializer_list<ELayer> layers);
    /// The ball controller of `object` with its mover, or null for anything that is not a ball.
    static BallController* BallOf(Engine::GameObject& object);

protected:
    /// The kick shared by slopes, bumpers and bars: the ball leaves along
    /// `direction` at its incoming speed x Bounciness x the bounce factor.
    void Kick(BallController& ball, Engine::Vec2 direction) const;
    /// Completes any running tween on `anchor` and punches it (scale or position).
    static void PunchScale(Engine::GameObject* anchor, Engine::Vec3 strength);
    static void PunchPosition(Engine::GameObject* anchor, Engine::Vec3 strength);
    static void Play(EClip clip);
    /// unit(v + reflect(v, unit(b - a))) with v = a - origin: the normal of the
    /// face a-b that points away from `origin`.
    static Engine::Vec2 FaceNormal(Engine::Vec2 origin, Engine::Vec2 a, Engine::Vec2 b);
};

}  // namespace Quorvel
