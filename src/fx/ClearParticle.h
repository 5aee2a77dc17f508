#pragma once
// The burst behind the stage-clear text.

#include "fx/PunchParticle.h"

namespace Quorvel {

class ClearParticle final : public PunchParticle<ClearParticle> {};

}  // namespace Quorvel
