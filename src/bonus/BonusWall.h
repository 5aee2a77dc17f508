#pragma once
// A wall block of a wave. The bonus ball touching it while the game is being
// played ends the game.

#include "platform/core/Component.h"

namespace Quorvel {

class BonusWall final : public Engine::Component {
public:
    void OnCollisionEnter(const Engine::Collision2D& collision) override;
};

}  // namespace Quorvel
