/*
 * Passes a ball that enters to the gimmick it was given. Awake logs a missing gimmick but does not
 * search for one, and contacts are then ignored.
 */
#include "gimmicks/GimmickMagnet.h"

#include "gimmicks/GimmickParent.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace Quorvel {

using namespace Engine;

void GimmickMagnet::Awake() {
    if (!parent) Log::Error("Gimmick", "magnet '{}' has no gimmick set: template error", Owner().Name());
}

void GimmickMagnet::OnTriggerEnter(Collider2D& other) {
    GameObject& object = GimmickParent::ContactObject(other);
    if (!GimmickParent::IsOnLayer(object, {ELayer::Ball, ELayer::Pass}) || !parent) return;
    parent->OnBounce(object.GetTransform(), 0);
}

}  // namespace Quorvel
