#pragma once
// The burst behind the combo text.

#include "fx/PunchParticle.h"

namespace Quorvel {

class ComboParticle final : public PunchParticle<ComboParticle> {};

}  // namespace Quorvel
