#pragma once
// The tutorial slideshow pictures: each is a horizontal strip of frames
// painted procedurally (a neon ball, flippers, enemies, chapter cards), so the
// slideshows need no bitmap art.

#include "platform/ui/Image.h"

namespace Quorvel {

enum class ETutorialScene {
    Flip,
    Launch,
    Pause,
    CatchZone,
    Aim,
    Core,
    Weakpoint,
    Cannon,
    Chapters,
    Upgrade,
    Clock,
    Record
};

namespace TutorialStripTextures {

inline constexpr int FrameWidth = 300;
inline constexpr int FrameHeight = 200;

/// Paints `frames` frames of a scene side by side and uploads them; a flat sprite where no render device runs.
/// The texture lives as long as the render device.
Engine::UISprite Strip(ETutorialScene scene, int frames);

}  // namespace TutorialStripTextures

}  // namespace Quorvel
