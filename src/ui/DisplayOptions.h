#pragma once
// The display settings in effect: fullscreen, vsync and the frame cap, kept in
// the settings store and applied to the window at once. F11 switches
// fullscreen anywhere in the game. A run without a window (headless, tests)
// keeps the settings but has nothing to apply them to.

#include <array>

#include "platform/core/Component.h"

namespace Quorvel {

class DisplayOptions final : public Engine::Component {
public:
    /// The frame caps a player can choose; 0 lets the display's refresh pace the frames.
    static constexpr std::array<int, 3> FrameCaps = {0, 60, 120};

    /// Applies the stored settings to the window when the game starts.
    void Start() override;
    void Update() override;

    static bool Fullscreen();
    static bool VSync();
    static int FrameCap();
    static void SetFullscreen(bool on);
    static void SetVSync(bool on);
    /// A cap outside FrameCaps is stored as the nearest one, so a hand-edited value cannot stall the game.
    static void SetFrameCap(int fps);
    static int NearestFrameCap(int fps);

private:
    static void Apply();
};

}  // namespace Quorvel
