#pragma once
// The zone below the flippers. The ball falling into it is lost
// (BallEvent.OnFallDown); clone balls and weapons that reach it are switched
// off (clones go back to their pool).

#include "platform/core/Component.h"

namespace Quorvel {

class DeathZone : public Engine::Component {
public:
    void OnTriggerEnter(Engine::Collider2D& other) override;
    void OnCollisionEnter(const Engine::Collision2D& collision) override;
};

}  // namespace Quorvel
