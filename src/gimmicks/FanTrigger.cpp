/*
 * Looks for the gimmick on the immediate parent object only, retrying each step until one is
 * found, then hands it the object behind the staying collider.
 */
#include "gimmicks/FanTrigger.h"

#include "gimmicks/GimmickParent.h"
#include "platform/core/GameObject.h"

namespace Quorvel {

using namespace Engine;

void FanTrigger::OnTriggerStay(Collider2D& other) {
    if (!parent) {
        Transform* up = GetTransform().Parent();
        if (up != nullptr) parent = up->Owner().GetComponent<GimmickParent>();
        if (!parent) return;
    }
    parent->OnBounce(GimmickParent::ContactObject(other).GetTransform(), Index);
}

}  // namespace Quorvel
