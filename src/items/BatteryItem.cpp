/*
 * Recharges one hyper point through an event when the chance roll succeeds on a core hit.
 */
#include "items/BatteryItem.h"

#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "framework/Area.h"
#include "framework/EffectPool.h"
#include "items/TimedItemEffect.h"
#include "platform/core/Transform.h"

namespace Quorvel {

VoidEvent& BatteryItem::TriggerEvent() const {
    return Events().QV.OnHitCore;
}

void BatteryItem::Fire() {
    // An empty template name skips only the sign; the charge and sound still follow.
    if (!BatteryFillSignTemplate.empty()) {
        if (BatteryFillSign* sign = EffectPool<BatteryFillSign>::Take(BatteryFillSignTemplate, Area::Typo(), {}))
            sign->GetTransform().SetLocalPosition({0.0f, 160.0f, 0.0f});
    }
    // The gauge recharges its lowest spent pip.
    Events().QV.ChargeHyperCount.Invoke(1);
    PlaySound(EClip::ItemSFX_Battery);
}

}  // namespace Quorvel
