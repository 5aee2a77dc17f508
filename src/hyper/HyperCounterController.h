#pragma once
// The hyper gauge: a row of pips, prepared once per run with the run's point
// count. Shots spend the highest charged pip; refills recharge every pip the
// run owns; a charge recharges the lowest spent ones. Empty slots never change
// during a run.
//
// Listens to QVEvent.RecoverHyperShots (ReFill) and QVEvent.ChargeHyperCount (Charge).

#include <vector>

#include "hyper/HyperPointElement.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"

namespace Quorvel {

class HyperCounterController final : public Engine::Component, public Engine::SingleInstance<HyperCounterController> {
public:
    /// Pips in display order.
    std::vector<Engine::Ref<HyperPointElement>> Points;
    Engine::Color OnColor{0.35f, 0.95f, 1.0f, 1.0f};
    Engine::Color OffColor{0.2f, 0.25f, 0.35f, 1.0f};

    /// Pips 0..count-1 charged, the rest empty slots. A count above the pip
    /// number is an authoring error: it is logged and cut to the pips there are.
    void Prepare(int count);
    /// The highest charged pip becomes spent; nothing when none is charged.
    void UseHyper();
    /// Every refillable pip becomes charged.
    void ReFill();
    /// The first min(count, spent pips) spent pips, in array order, become charged.
    void Charge(int count);
    /// Charged pips.
    int HyperCount() const;

    void Awake() override;

private:
    HyperPointElement* Pip(std::size_t i) const { return Points[i].Get(); }
};

}  // namespace Quorvel
