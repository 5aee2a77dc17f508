#pragma once
// A wall piece: it sounds when the ball hits it and swallows weapons that reach it.

#include "platform/core/Component.h"

namespace Quorvel {

class WallObject : public Engine::Component {
public:
    void OnCollisionEnter(const Engine::Collision2D& collision) override;
    void OnTriggerEnter(Engine::Collider2D& other) override;
};

}  // namespace Quorvel
