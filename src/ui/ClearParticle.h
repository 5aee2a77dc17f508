#pragma once
// The burst behind the stage-clear text.

#include "ui/PunchParticle.h"

namespace Quorvel {

class ClearParticle final : public PunchParticle<ClearParticle> {};

}  // namespace Quorvel
