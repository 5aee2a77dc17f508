#pragma once
// The burst behind the combo text.

#include "ui/PunchParticle.h"

namespace Quorvel {

class ComboParticle final : public PunchParticle<ComboParticle> {};

}  // namespace Quorvel
