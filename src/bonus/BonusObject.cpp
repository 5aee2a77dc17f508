/*
 * Switches one coin slot between shown, taken and hidden, and pays its reward. The type stored by
 * the last Show decides which visual is lit and which branch Earning takes. Earning leaves the
 * pickup on; BonusPickup switches it off afterwards.
 */
#include "bonus/BonusObject.h"

#include "bonus/BonusGameManager.h"
#include "events/AudioEvent.h"
#include "events/GameEvents.h"
#include "events/QuestEvent.h"
#include "events/ScoreEvent.h"
#include "platform/core/GameObject.h"
#include "types/EClip.h"

namespace Quorvel {

void BonusObject::Show(EPayment type) {
    // Any payment other than Gem counts as Gold, so the two visuals are never both switched on.
    bonusType = type == EPayment::Gem ? EPayment::Gem : EPayment::Gold;
    Owner().SetActive(true);
    // A slot shown again may have had its pickup taken, so the pickup is switched back on.
    if (Engine::GameObject* pickup = Pickup.Get()) pickup->SetActive(true);
    if (Engine::GameObject* gold = Gold.Get()) gold->SetActive(bonusType == EPayment::Gold);
    if (Engine::GameObject* gem = Gem.Get()) gem->SetActive(bonusType == EPayment::Gem);
}

void BonusObject::Hide() {
    Owner().SetActive(false);
}

bool BonusObject::IsCollectable() const {
    const Engine::GameObject* pickup = Pickup.Get();
    // The hierarchy test also rules out a slot whose parent is hidden.
    return Owner().ActiveInHierarchy() && pickup && pickup->ActiveSelf();
}

void BonusObject::HidePickup() {
    if (Engine::GameObject* pickup = Pickup.Get()) pickup->SetActive(false);
}

void BonusObject::Earning() {
    if (bonusType == EPayment::Gem) {
        Events().Score.PickGemInBonusGame.Invoke();
        Events().Audio.Play.Invoke(EClip::SFX_Bonus_GemEarn);
        if (Engine::ParticleEffect* fx = GemParticle.Get()) fx->Play();
        return;
    }
    Events().Score.PickGoldInBonusGame.Invoke();
    // Without a manager the coin is left uncounted, but its events, sound and burst still happen.
    if (BonusGameManager* manager = BonusGameManager::Instance()) manager->AddGoldGetCount();
    Events().Audio.Play.Invoke(EClip::SFX_Bonus_GoldEarn);
    if (Engine::ParticleEffect* fx = GoldParticle.Get()) fx->Play();
    Events().Quest.OnPickupBonusGold.Invoke();
}

}  // namespace Quorvel
