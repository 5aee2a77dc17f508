/*
 * Subscribes for the component's lifetime and turns a running hit count into item uses.
 */
#include "items/ItemTriggerCounter.h"

#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "play/PlayManager.h"

namespace Quorvel {

void ItemTriggerCounter::Awake() {
    Events().QV.OnHitPart.AddListener(this, &ItemTriggerCounter::OnHitPart);
}

void ItemTriggerCounter::OnDestroy() {
    Events().QV.OnHitPart.RemoveListener(this, &ItemTriggerCounter::OnHitPart);
}

void ItemTriggerCounter::OnHitPart() {
    ++hits;
    // The two tests are independent, so hit 15 dispatches the three-part use first and then the
    // five-part use.
    if (hits % 3 == 0) PlayManager::UseItem(EItemInvoke::OnHit3Parts);
    if (hits % 5 == 0) PlayManager::UseItem(EItemInvoke::OnHit5Parts);
}

}  // namespace Quorvel
