/*
 * Stores a pip's state, tints its gauge image and switches its objects to match, skipping any
 * reference that no longer resolves.
 */
#include "hyper/HyperPointElement.h"

namespace Quorvel {

void HyperPointElement::Apply(bool isAvailable, bool isRefillable, Engine::Color color) {
    available = isAvailable;
    refillable = isRefillable;
    if (Engine::Image* gauge = Gauge.Get()) gauge->Tint = color;
    if (Engine::GameObject* dot = Dot.Get()) dot->SetActive(available);
    if (Engine::GameObject* glow = Glow.Get()) glow->SetActive(available);
    Owner().SetActive(available || refillable);
}

}  // namespace Quorvel
