/*
 * Starts the hole's transfer when the touching object is on the Ball or Pass layer and a
 * controller is set.
 */
#include "gimmicks/GimmickTunnel.h"

#include "gimmicks/HoleGimmick.h"
#include "platform/core/GameObject.h"

namespace Quorvel {

using namespace Engine;

void GimmickTunnel::OnTriggerEnter(Collider2D& other) {
    if (!GimmickParent::IsOnLayer(GimmickParent::ContactObject(other), {ELayer::Ball, ELayer::Pass})) return;
    if (GimmickController) GimmickController->OnHole(Index);
}

}  // namespace Quorvel
