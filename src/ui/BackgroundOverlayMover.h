#pragma once
// Marks the background overlay object; it has no behaviour of its own.

#include "platform/core/Component.h"

namespace Quorvel {

class BackgroundOverlayMover final : public Engine::Component {};

}  // namespace Quorvel
