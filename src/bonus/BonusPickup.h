#pragma once
// The trigger of a coin slot: the bonus ball entering it while the game is
// being played takes the slot's reward once and switches the pickup off.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quorvel {

class BonusObject;

class BonusPickup final : public Engine::Component {
public:
    Engine::Ref<BonusObject> bonusObj;

    void OnTriggerEnter(Engine::Collider2D& other) override;
};

}  // namespace Quorvel
