#pragma once
// Small components on a gimmick's child objects that notice what touches a
// zone and report it to the owning gimmick. Which layers count is part of
// each zone's contract:
//   GimmickBouncer        trigger entries of the ball or a clone (then
//                         OnBoundGimmick), solid contacts of weapons
//   GimmickMagnet         trigger entries of the ball, plain or piercing
//   FanTrigger            every physics step of anything inside
//   GimmickTunnel         trigger entries of the ball, plain or piercing
//   AudioColliderTrigger  trigger entries of the ball, plain or piercing

#include "audio/EClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider2D.h"

namespace Quorvel {

class GimmickParent;
class HoleGimmick;

class GimmickBouncer : public Engine::Component {
public:
    GimmickBouncer() = default;
    /// A null parent means the gimmick on this object or its nearest ancestor.
    GimmickBouncer(Engine::Ref<GimmickParent> parent, int index) : parent(parent), index(index) {}

    int Index() const { return index; }

    void Awake() override;
    void OnTriggerEnter(Engine::Collider2D& other) override;
    void OnCollisionEnter(const Engine::Collision2D& collision) override;

private:
    /// A ball with several colliders enters once per step, not once per collider.
    bool IsRepeat(const Engine::GameObject& object);

    Engine::Ref<GimmickParent> parent;
    Engine::Ref<Engine::Collider2D> collider2d;
    int index = 0;
    Engine::ObjectHandle lastObject;
    double lastStepTime = -1.0;
};

class GimmickMagnet : public Engine::Component {
public:
    GimmickMagnet() = default;
    explicit GimmickMagnet(Engine::Ref<GimmickParent> parent) : parent(parent) {}

    void Awake() override;
    void OnTriggerEnter(Engine::Collider2D& other) override;

private:
    Engine::Ref<GimmickParent> parent;
};

class FanTrigger : public Engine::Component {
public:
    int Index = 0;

    void OnTriggerStay(Engine::Collider2D& other) override;

private:
    Engine::Ref<GimmickParent> parent;  // looked up on the parent object on first use
};

class GimmickTunnel : public Engine::Component {
public:
    Engine::Ref<HoleGimmick> GimmickController;
    int Index = 0;

    void OnTriggerEnter(Engine::Collider2D& other) override;
};

class AudioColliderTrigger : public Engine::Component {
public:
    EClip PlayClip = EClip::SFX_GimmickThroughFan;

    explicit AudioColliderTrigger(EClip clip = EClip::SFX_GimmickThroughFan) : PlayClip(clip) {}
    void OnTriggerEnter(Engine::Collider2D& other) override;

private:
    bool playOnTriggered = true;  // authored; every trigger plays
};

}  // namespace Quorvel
