/*
 * Shows the hyper points as a row of pips, whose own states are the only record of how many are
 * left. Prepare sets up the row, UseHyper spends from its end, and the two events listened to in
 * Awake recharge from its front.
 */
#include "hyper/HyperCounterController.h"

#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "platform/core/Log.h"

namespace Quorvel {

void HyperCounterController::Awake() {
    if (!ClaimInstance(this)) return;
    Events().QV.RecoverHyperShots.AddListener(this, &HyperCounterController::ReFill);
    Events().QV.ChargeHyperCount.AddListener(this, &HyperCounterController::Charge);
}

void HyperCounterController::Prepare(int count) {
    // An excessive count is only logged, since the loop stops at the last pip anyway. An unset pip
    // still uses up its position.
    if (count > static_cast<int>(Points.size())) {
        Engine::Log::Error("Hyper", "the hyper gauge has {} pips but the run asks for {} points; using {}",
                           Points.size(), count, Points.size());
    }
    for (std::size_t i = 0; i < Points.size(); ++i) {
        HyperPointElement* pip = Pip(i);
        if (!pip) continue;
        if (static_cast<int>(i) < count) {
            pip->SetCharged(OnColor);
        } else {
            pip->SetEmpty();
        }
    }
}

void HyperCounterController::UseHyper() {
    // Testing before the decrement keeps the unsigned index from wrapping: three pips give 2, 1,
    // 0.
    for (std::size_t i = Points.size(); i-- > 0;) {
        HyperPointElement* pip = Pip(i);
        if (pip && pip->IsAvailable()) {
            pip->SetSpent(OffColor);
            return;
        }
    }
}

void HyperCounterController::ReFill() {
    for (std::size_t i = 0; i < Points.size(); ++i) {
        if (HyperPointElement* pip = Pip(i); pip && pip->IsRefillable()) pip->SetCharged(OnColor);
    }
}

void HyperCounterController::Charge(int count) {
    for (std::size_t i = 0; i < Points.size() && count > 0; ++i) {
        HyperPointElement* pip = Pip(i);
        // Pips already charged don't use up the count: charged, spent, spent with a count of 1
        // recharges the second.
        if (pip && pip->IsRefillable() && !pip->IsAvailable()) {
            pip->SetCharged(OnColor);
            --count;
        }
    }
}

int HyperCounterController::HyperCount() const {
    int n = 0;
    for (const auto& ref : Points) n += (ref.Get() && ref->IsAvailable()) ? 1 : 0;
    return n;
}

}  // namespace Quorvel
