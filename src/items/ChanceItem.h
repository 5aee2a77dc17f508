#pragma once
// Base of the items that fire on a game event with a chance: when created the
// item reads its rate at the player's level and subscribes `OnTrigger` to the
// event the subclass names; each raise rolls the chance independently and
// fires on success. The handler is removed when the item is destroyed.

#include "events/EventTypes.h"
#include "items/ItemBase.h"

namespace Quorvel {

class ChanceItem : public ItemBase {
public:
    /// The chance per trigger (0..1).
    float rate = 0.0f;

    void Awake() override;
    void OnDestroy() override;

    /// Rolls the chance and fires on success.
    void OnTrigger();
    /// The item's effect, without a roll.
    virtual void Fire() = 0;

protected:
    /// The event this item listens to.
    virtual VoidEvent& TriggerEvent() const = 0;
    /// True when the roll always succeeds (an authored test switch).
    virtual bool AlwaysHit() const { return false; }
    /// Subscribes in Awake; items that subscribe in Init return false.
    virtual bool SubscribeWhenCreated() const { return true; }
    void Subscribe();

private:
    bool subscribed = false;
};

}  // namespace Quorvel
