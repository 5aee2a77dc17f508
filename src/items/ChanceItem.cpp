/*
 * Calls the subclass's Fire when its trigger event arrives and a chance roll succeeds.
 */
#include "items/ChanceItem.h"

#include "framework/Chance.h"

namespace Quorvel {

void ChanceItem::Awake() {
    if (SubscribeWhenCreated()) Subscribe();
}

void ChanceItem::Subscribe() {
    // Keeps a repeated call from adding a second listener, which would roll twice per event.
    if (subscribed) return;
    rate = RateAtPlayerLevel(Item);
    TriggerEvent().AddListener(this, &ChanceItem::OnTrigger);
    subscribed = true;
}

void ChanceItem::OnDestroy() {
    if (subscribed) TriggerEvent().RemoveListener(this, &ChanceItem::OnTrigger);
    subscribed = false;
}

void ChanceItem::OnTrigger() {
    // AlwaysHit skips the roll entirely.
    if (AlwaysHit() || Chance::IsHit(rate)) Fire();
}

}  // namespace Quorvel
