/*
 * Sorts each contact by the layer of the other collider's owner: a solid ball hit raises the
 * bounce sound, while a weapon, by solid or trigger contact, has the object MovingObject returns
 * for its collider deactivated.
 */
#include "walls/WallObject.h"

#include "ball/BallLayers.h"
#include "events/AudioEvent.h"
#include "events/GameEvents.h"
#include "platform/physics/Collision2D.h"

namespace Quorvel {

void WallObject::OnCollisionEnter(const Engine::Collision2D& collision) {
    if (!collision.OtherCollider) return;
    const int layer = collision.OtherCollider->Owner().Layer();
    if (BallLayers::IsBall(layer))
        Events().Audio.Play.Invoke(EClip::SFX_WallBound);
    else if (BallLayers::Is(layer, ELayer::Weapon))
        BallLayers::MovingObject(*collision.OtherCollider).SetActive(false);
}

void WallObject::OnTriggerEnter(Engine::Collider2D& other) {
    if (BallLayers::Is(other.Owner().Layer(), ELayer::Weapon)) BallLayers::MovingObject(other).SetActive(false);
}

}  // namespace Quorvel
