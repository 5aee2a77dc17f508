/*
 * Sorts arrivals by the layer of the touching collider's object, but deactivates the object that
 * BallLayers::MovingObject resolves from that collider. A ball only raises the fall event and
 * stays active here.
 */
#include "ball/DeathZone.h"

#include "ball/BallLayers.h"
#include "events/BallEvent.h"
#include "events/GameEvents.h"
#include "platform/physics/Collision2D.h"

namespace Quorvel {

void DeathZone::OnTriggerEnter(Engine::Collider2D& other) {
    Engine::GameObject& o = BallLayers::MovingObject(other);
    const int layer = other.Owner().Layer();
    if (BallLayers::IsBall(layer)) {
        Events().Ball.OnFallDown.Invoke();
    } else if (BallLayers::Is(layer, ELayer::Clone) || BallLayers::Is(layer, ELayer::Weapon)) {
        o.SetActive(false);
    }
}

// Solid contacts switch off clones alone; balls and weapons are handled by the trigger.
void DeathZone::OnCollisionEnter(const Engine::Collision2D& collision) {
    if (!collision.OtherCollider) return;
    if (BallLayers::Is(collision.OtherCollider->Owner().Layer(), ELayer::Clone))
        BallLayers::MovingObject(*collision.OtherCollider).SetActive(false);
}

}  // namespace Quorvel
