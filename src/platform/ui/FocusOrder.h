#pragma once
// Which on-screen control a direction press moves the focus to, worked out
// from the controls' screen rectangles alone, so every screen and popup gets
// the same navigation without a hand-written order.
//
// From the focused rectangle's centre, a candidate counts when its centre lies
// ahead in the pressed direction; the one with the smallest distance ahead
// plus twice its sideways offset wins, so the next control in a row or column
// beats a nearer one off to the side.

#include <optional>
#include <span>

#include "platform/core/Math.h"
#include "platform/ui/UIRect.h"

namespace Quorvel::Engine::FocusOrder {

/// The index of the rectangle the focus moves to from `from` along `direction`
/// (screen pixels, y down); none when nothing lies that way.
std::optional<std::size_t> Next(std::span<const UIRect> rects, std::size_t from, Vec2 direction);

/// The index of the rectangle whose centre is nearest `point`; none for an empty list.
std::optional<std::size_t> Nearest(std::span<const UIRect> rects, Vec2 point);

}  // namespace Quorvel::Engine::FocusOrder
