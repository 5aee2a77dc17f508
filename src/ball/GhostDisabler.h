#pragma once
// Marks a ghost object that a GhostObjectDetector switches off.

#include "platform/core/Component.h"

namespace Quorvel {

class GhostDisabler : public Engine::Component {};

}  // namespace Quorvel
