/*
 * Chooses its action by the entering object's layer and ignores other layers; weapons are passed
 * to BallHooks, not switched off here.
 */
#include "ball/GhostObjectDetector.h"

#include "ball/BallHooks.h"
#include "ball/GhostDisabler.h"
#include "framework/QVExtensions.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"

namespace Quorvel {

void GhostObjectDetector::OnTriggerEnter(Engine::Collider2D& other) {
    Engine::GameObject& o = other.Owner();
    // The layer alone is not enough: a ghost without the marker component stays on.
    if (o.Layer() == QVExtensions::ToIndex(ELayer::Ghost) && o.GetComponent<GhostDisabler>()) {
        o.SetActive(false);
    } else if (o.Layer() == QVExtensions::ToIndex(ELayer::Weapon)) {
        BallHooks::CallDisableAttacker(o);
    }
}

}  // namespace Quorvel
