#pragma once
// Armor fragments: moved to the hit point, then played.

#include "enemies/BreakParticle.h"

namespace Quorvel {

class FragmentParticle : public BreakParticle {
public:
    void Play(Engine::Vec3 worldPosition);
};

}  // namespace Quorvel
