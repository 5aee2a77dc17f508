#pragma once
// A filter wall: the piercing ball (Pass layer) bounces off it with a sound
// and QVEvent.OnBoundWall; weapons that reach it are switched off.

#include "platform/core/Component.h"

namespace Quorvel {

class FilterObject : public Engine::Component {
public:
    void OnCollisionEnter(const Engine::Collision2D& collision) override;
    void OnTriggerEnter(Engine::Collider2D& other) override;
};

}  // namespace Quorvel
