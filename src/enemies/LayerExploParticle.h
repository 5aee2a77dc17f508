#pragma once
// The layer break effect: activated where it was spawned and played.

#include "enemies/BreakParticle.h"

namespace Quorvel {

class LayerExploParticle : public BreakParticle {
public:
    void Play() { ActivateAndPlay(); }
};

}  // namespace Quorvel
