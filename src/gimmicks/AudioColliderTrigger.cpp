/*
 * Invokes the audio Play event with the component's clip when an object on the Ball or Pass layer
 * enters the trigger; other layers are ignored.
 */
#include "gimmicks/AudioColliderTrigger.h"

#include "events/AudioEvent.h"
#include "events/GameEvents.h"
#include "gimmicks/GimmickParent.h"
#include "platform/core/GameObject.h"

namespace Quorvel {

using namespace Engine;

void AudioColliderTrigger::OnTriggerEnter(Collider2D& other) {
    if (!GimmickParent::IsOnLayer(GimmickParent::ContactObject(other), {ELayer::Ball, ELayer::Pass})) return;
    Events().Audio.Play.Invoke(PlayClip);
}

}  // namespace Quorvel
