#pragma once
// The display rows of the settings popup: fullscreen on/off, vsync on/off and
// the frame cap (the display's rate, 60 or 120). The button of each stored
// choice is lit, the others dimmed, as in the popup's other rows.

#include <array>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "ui/DisplayOptions.h"

namespace Quorvel::Engine {
class Button;
class Image;
}  // namespace Quorvel::Engine

namespace Quorvel {

class DisplaySettingsBlock final : public Engine::Component {
public:
    Engine::Ref<Engine::Button> FullscreenOn;
    Engine::Ref<Engine::Button> FullscreenOff;
    Engine::Ref<Engine::Button> VSyncOn;
    Engine::Ref<Engine::Button> VSyncOff;
    /// In the order of DisplayOptions::FrameCaps.
    std::array<Engine::Ref<Engine::Button>, DisplayOptions::FrameCaps.size()> FrameCap;

    void Awake() override;
    void OnEnable() override;
    /// Lights the buttons of the stored choices.
    void Refresh();

    /// Builds the three rows on `panel` (a popup's panel image), the first at `topY` from its centre and
    /// each next one `rowStep` below, laid out like the popup's other rows.
    static DisplaySettingsBlock& Build(Engine::Scene& scene, Engine::Image& panel, float topY, float rowStep);
};

}  // namespace Quorvel
