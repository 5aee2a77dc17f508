#pragma once
// Where a portrait game sits in a window of any shape. Between the widest and
// the tallest supported ratio the game uses the whole window (its UI anchors
// to the edges and its camera keeps the playfield whole); a wider window (a
// landscape desktop) gets bars left and right, a taller one bars above and
// below. The rectangle is in whole output pixels, centred.

#include "platform/render/RenderDevice.h"

namespace Quorvel::Engine::PortraitFit {

/// Width over height of the widest screen shown whole: 9:16.
inline constexpr float WidestAspect = 9.0f / 16.0f;
/// Width over height of the tallest: 9:21.
inline constexpr float TallestAspect = 9.0f / 21.0f;

/// The game's rectangle inside an output of `width` x `height` pixels; empty for an empty output.
RectF Content(int width, int height, float widest = WidestAspect, float tallest = TallestAspect);

}  // namespace Quorvel::Engine::PortraitFit
