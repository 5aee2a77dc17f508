#pragma once
// The pictures behind the tutorial stages, named by the stage layouts'
// "TutorialBack" entries: painted procedurally (white on transparent, so the
// entry's colour tints them) and uploaded once through the shared texture
// cache. Each shows the move its stage teaches, drawn where it happens.

#include <optional>
#include <span>
#include <string_view>

#include "platform/render/Sprite.h"

namespace Quorvel::TutorialBackPictures {

/// The names the layouts may use.
std::span<const std::string_view> Names();

/// The world sprite of a named picture (its size in world units); none for a name no picture has.
/// Without a render device the sprite is a plain rectangle of the picture's size.
std::optional<Engine::Sprite> Sprite(std::string_view name);

}  // namespace Quorvel::TutorialBackPictures
