/*
 * Tests the layer of the entering collider's own object. A ghost must also carry the marker
 * component to be deactivated, while a weapon is handed to BallContacts, whose answer is ignored.
 */
#include "ball/GhostObjectDetector.h"

#include "ball/BallSeams.h"
#include "ball/GhostDisabler.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "types/ELayer.h"

namespace Quorvel {

void GhostObjectDetector::OnTriggerEnter(Engine::Collider2D& other) {
    Engine::GameObject& o = other.Owner();
    if (o.Layer() == LayerIndex(ELayer::Ghost) && o.GetComponent<GhostDisabler>()) {
        o.SetActive(false);
    } else if (o.Layer() == LayerIndex(ELayer::Weapon)) {
        BallContacts().DisableAttacker(o);
    }
}

}  // namespace Quorvel
