/*
 * Forwards contacts to the gimmick's OnBounce with this zone's index. Trigger entries count for
 * the Ball and Clone layers, solid collisions for the Weapon layer, and only trigger entries are
 * filtered for repeats.
 */
#include "gimmicks/GimmickBouncer.h"

#include "gimmicks/GimmickParent.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Collision2D.h"

namespace Quorvel {

using namespace Engine;

void GimmickBouncer::Awake() {
    if (!parent) parent = Owner().GetComponentInParent<GimmickParent>();
    if (!collider2d) collider2d = GetComponent<Collider2D>();
    if (!parent) Log::Error("Gimmick", "bounce zone '{}' has no gimmick above it", Owner().Name());
}

bool GimmickBouncer::IsRepeat(const GameObject& object) {
    const double now = Runtime::Current().GetTime().fixedTime;
    // Fixed time does not change within a physics step, so exact equality is enough: a ball's
    // second collider at 0.04 is a repeat, the same ball at 0.06 is not.
    const bool repeat = lastObject == object.Handle() && lastStepTime == now;
    lastObject = object.Handle();
    lastStepTime = now;
    return repeat;
}

void GimmickBouncer::OnTriggerEnter(Collider2D& other) {
    GameObject& object = GimmickParent::ContactObject(other);
    // IsRepeat records its argument, so it is tested last; objects on other layers must not
    // overwrite the remembered ball.
    if (!GimmickParent::IsOnLayer(object, {ELayer::Ball, ELayer::Clone}) || !parent || IsRepeat(object)) return;
    parent->OnBounce(object.GetTransform(), index);
}

void GimmickBouncer::OnCollisionEnter(const Collision2D& collision) {
    GameObject* object = collision.Other.Get();
    if (object == nullptr || !parent || !GimmickParent::IsOnLayer(*object, {ELayer::Weapon})) return;
    parent->OnBounce(object->GetTransform(), index);
}

}  // namespace Quorvel
