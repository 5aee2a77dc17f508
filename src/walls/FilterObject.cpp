/*
 * Sorts each contact by the layer of the other collider's owner: a Pass hit raises the bounce
 * sound and then OnBoundWall, while a Weapon contact, solid or trigger, deactivates the object
 * MovingObject returns; contacts on other layers change nothing.
 */
#include "walls/FilterObject.h"

#include "ball/BallLayers.h"
#include "events/AudioEvent.h"
#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "platform/physics/Collision2D.h"

namespace Quorvel {

void FilterObject::OnCollisionEnter(const Engine::Collision2D& collision) {
    if (!collision.OtherCollider) return;
    const int layer = collision.OtherCollider->Owner().Layer();
    if (BallLayers::Is(layer, ELayer::Pass)) {
        Events().Audio.Play.Invoke(EClip::SFX_WallBound);
        Events().QV.OnBoundWall.Invoke();
    } else if (BallLayers::Is(layer, ELayer::Weapon)) {
        BallLayers::MovingObject(*collision.OtherCollider).SetActive(false);
    }
}

void FilterObject::OnTriggerEnter(Engine::Collider2D& other) {
    if (BallLayers::Is(other.Owner().Layer(), ELayer::Weapon)) BallLayers::MovingObject(other).SetActive(false);
}

}  // namespace Quorvel
