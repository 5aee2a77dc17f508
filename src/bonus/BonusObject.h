#pragma once
// One coin slot of a wave: a gold coin or a gem. The visuals sit under the
// slot's pickup (BonusPickup), so taking the pickup hides them while the
// slot's burst particles, beside it, play on.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleEffect.h"
#include "types/EPayment.h"

namespace Quorvel {

class BonusObject final : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> Gold;
    Engine::Ref<Engine::GameObject> Gem;
    Engine::Ref<Engine::ParticleEffect> GoldParticle;
    Engine::Ref<Engine::ParticleEffect> GemParticle;
    /// The trigger object carrying BonusPickup.
    Engine::Ref<Engine::GameObject> Pickup;

    EPayment BonusType() const { return bonusType; }
    /// Shows the slot as `type` (Gold or Gem) with its pickup live.
    void Show(EPayment type);
    /// Hides the whole slot.
    void Hide();
    /// True while the slot is shown and its pickup not yet taken.
    bool IsCollectable() const;
    /// Hides the pickup without earning (the end-of-game bursts).
    void HidePickup();

    /// The slot's reward: score and quest events, sound, burst; a coin also
    /// counts towards the bonus game's clear.
    void Earning();

private:
    EPayment bonusType = EPayment::Gold;
};

}  // namespace Quorvel
