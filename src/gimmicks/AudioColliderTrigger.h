#pragma once
// Plays its sound when the ball, plain or piercing, passes into its zone
// (a fan's wind, for instance).

#include "platform/core/Component.h"
#include "platform/physics/Collider2D.h"
#include "types/EClip.h"

namespace Quorvel {

class AudioColliderTrigger : public Engine::Component {
public:
    EClip PlayClip = EClip::SFX_GimmickThroughFan;

    explicit AudioColliderTrigger(EClip clip = EClip::SFX_GimmickThroughFan) : PlayClip(clip) {}
    void OnTriggerEnter(Engine::Collider2D& other) override;

private:
    bool playOnTriggered = true;  // authored; every entry plays regardless
};

}  // namespace Quorvel
