#pragma once
// The game's icons, painted procedurally in one neon style: bright outlines
// with a soft glow over dark fills, on a transparent square. Icons are named
// ("Clock", "Coin", "GradeRare", ...) so content refers to them by name; item
// and currency icons carry their own colours, while grade, cube and ability
// icons are painted white for the interface to tint with its skin colours.

#include <string>
#include <string_view>
#include <vector>

#include "fx/ChapterSkinTextures.h"
#include "platform/ui/Image.h"

namespace Quorvel::IconPainter {

inline constexpr int DefaultSize = 128;

/// Every icon name the painter knows, in a stable order.
const std::vector<std::string>& Names();
bool Has(std::string_view name);
/// Painted white, meant to be tinted by the image showing it.
bool IsTintable(std::string_view name);
/// The icon drawn on a `size` square canvas; an unknown name paints a dim question ring.
PixelCanvas Paint(std::string_view name, int size = DefaultSize);

/// The icon as an interface sprite from the shared texture cache (flat when no device
/// runs). An unknown name is logged once and shows the question ring.
Engine::UISprite Sprite(std::string_view name);

}  // namespace Quorvel::IconPainter
