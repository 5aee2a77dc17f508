/*
 * Turns physics contacts on a gimmick's child zones into calls on the gimmick. Each trigger
 * handler first resolves the collider to the object that owns it, and all but the fan's then
 * filter by layer. What passes goes to OnBounce or OnHole with the zone's index, or to the audio
 * event. Zones without a gimmick ignore contacts.
 */
#include "gimmicks/GimmickZones.h"

#include "ball/ELayer.h"
#include "framework/AudioEvent.h"
#include "framework/QVEvent.h"
#include "framework/QVExtensions.h"
#include "gimmicks/GimmickParent.h"
#include "gimmicks/HoleGimmick.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Collision2D.h"

namespace Quorvel {

using namespace Engine;

namespace {
bool IsOn(const GameObject& object, ELayer a, ELayer b) {
    const int layer = object.Layer();
    return layer == QVExtensions::ToIndex(a) || layer == QVExtensions::ToIndex(b);
}
}  // namespace

void GimmickBouncer::Awake() {
    if (!parent) parent = Owner().GetComponentInParent<GimmickParent>();
    if (!collider2d) collider2d = GetComponent<Collider2D>();
    if (!parent) Log::Error("Gimmick", "bounce zone '{}' has no gimmick above it", Owner().Name());
}

// Records the object and step as it answers, so it must be asked once per contact. A second
// collider of the same ball at fixedTime 1.00 is a repeat; the same ball at 1.02 is not. Exact
// comparison works because fixedTime stays constant within a step.
bool GimmickBouncer::IsRepeat(const GameObject& object) {
    const double now = Runtime::Current().GetTime().fixedTime;
    const bool repeat = lastObject == object.Handle() && lastStepTime == now;
    lastObject = object.Handle();
    lastStepTime = now;
    return repeat;
}

void GimmickBouncer::OnTriggerEnter(Collider2D& other) {
    GameObject& object = GimmickParent::ContactObject(other);
    // IsRepeat stands last so that only contacts that pass the layer and parent checks are
    // recorded.
    if (!IsOn(object, ELayer::Ball, ELayer::Clone) || !parent || IsRepeat(object)) return;
    parent->OnBounce(object.GetTransform(), index);
    QVEvent::OnBoundGimmick.Invoke();
}

void GimmickBouncer::OnCollisionEnter(const Collision2D& collision) {
    GameObject* object = collision.Other.Get();
    if (object == nullptr || !parent) return;
    if (object->Layer() != QVExtensions::ToIndex(ELayer::Weapon)) return;
    parent->OnBounce(object->GetTransform(), index);
}

void GimmickMagnet::Awake() {
    if (!parent) Log::Error("Gimmick", "magnet '{}' has no gimmick set: template error", Owner().Name());
}

void GimmickMagnet::OnTriggerEnter(Collider2D& other) {
    GameObject& object = GimmickParent::ContactObject(other);
    if (!IsOn(object, ELayer::Ball, ELayer::Pass) || !parent) return;
    parent->OnBounce(object.GetTransform(), 0);
}

void FanTrigger::OnTriggerStay(Collider2D& other) {
    if (!parent) {
        // Looks one level up only, and tries again on each contact until a gimmick is found; after
        // that the reference is kept.
        Transform* up = GetTransform().Parent();
        if (up != nullptr) parent = up->Owner().GetComponent<GimmickParent>();
        if (!parent) return;
    }
    parent->OnBounce(GimmickParent::ContactObject(other).GetTransform(), Index);
}

void GimmickTunnel::OnTriggerEnter(Collider2D& other) {
    if (!IsOn(GimmickParent::ContactObject(other), ELayer::Ball, ELayer::Pass) || !GimmickController) return;
    GimmickController->OnHole(Index);
}

void AudioColliderTrigger::OnTriggerEnter(Collider2D& other) {
    if (!IsOn(GimmickParent::ContactObject(other), ELayer::Ball, ELayer::Pass)) return;
    AudioEvent::Play.Invoke(PlayClip);
}

}  // namespace Quorvel
