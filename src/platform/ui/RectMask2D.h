#pragma once
// Clips everything below this object to its rectangle, for drawing and for
// pointer hits (scroll view viewports use one).

#include "platform/core/Component.h"

namespace Quorvel::Engine {

class RectMask2D final : public Component {};

}  // namespace Quorvel::Engine
