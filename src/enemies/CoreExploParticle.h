#pragma once
// The core break effect: activated where it was spawned and played.

#include "enemies/BreakParticle.h"

namespace Quorvel {

class CoreExploParticle : public BreakParticle {
public:
    void Play() { ActivateAndPlay(); }
};

}  // namespace Quorvel
