#pragma once
// One background picture of a tutorial stage.

#include <string>

#include "platform/core/Math.h"

namespace Quorvel {

struct TutorialBGBundle {
    /// Name of the picture (a sprite of the content's art set).
    std::string Sprite;
    Engine::Color Color = Engine::Color::White();
    Engine::Vec3 Position{};
    /// Euler angles in degrees.
    Engine::Vec3 Euler{};
    Engine::Vec3 Scale = Engine::Vec3::One();
};

}  // namespace Quorvel
