/*
 * Builds the display rows on a popup panel and ties their buttons to DisplayOptions. Build creates
 * the buttons and stores them in the component; Awake attaches the click actions and OnEnable
 * lights the current choices. A click changes the setting and then calls Refresh, which reads
 * everything back from DisplayOptions, so the block keeps no state of its own about what is
 * selected.
 */
#include "ui/DisplaySettingsBlock.h"

#include <fmt/format.h>

#include "audio/MuteSwitchButton.h"
#include "fx/ViewBuilderKit.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Quorvel {

namespace {

using namespace ViewBuilderKit;

Engine::Ref<Engine::Button> Choice(Engine::Scene& scene, Engine::Image& panel, const std::string& name,
                                   const std::string& term, Engine::Vec2 at, Engine::Vec2 size) {
    return Engine::Ref<Engine::Button>(
        &NeonButton(scene, name, &panel.Rect(), Center, at, size, term, Palette::Cyan, true, 50));
}

}  // namespace

DisplaySettingsBlock& DisplaySettingsBlock::Build(Engine::Scene& scene, Engine::Image& panel, float topY,
                                                  float rowStep) {
    // The order sets the rows: heading r sits at topY - rowStep x r, and the buttons below use the
    // same heights for fullscreen, vsync and frame cap.
    const char* headings[] = {"SETTINGS_FULLSCREEN", "SETTINGS_VSYNC", "SETTINGS_FRAMECAP"};
    for (int r = 0; r < 3; ++r) {
        Term(scene, "Heading", &panel.Rect(), Center, {-300, topY - rowStep * r}, {460, 100}, headings[r], 50,
             Palette::TextDim, true)
            .Alignment = Engine::TextAnchor::MiddleLeft;
    }
    auto& block = panel.Owner().AddComponent<DisplaySettingsBlock>();
    const Engine::Vec2 pair{250, 130};
    block.FullscreenOn = Choice(scene, panel, "FullscreenOnButton", "SETTINGS_ON", {140, topY}, pair);
    block.FullscreenOff = Choice(scene, panel, "FullscreenOffButton", "SETTINGS_OFF", {420, topY}, pair);
    block.VSyncOn = Choice(scene, panel, "VSyncOnButton", "SETTINGS_ON", {140, topY - rowStep}, pair);
    block.VSyncOff = Choice(scene, panel, "VSyncOffButton", "SETTINGS_OFF", {420, topY - rowStep}, pair);
    // The display's own rate, then the caps as plain numbers (the same in every language).
    const Engine::Vec2 third{170, 130};
    for (std::size_t i = 0; i < DisplayOptions::FrameCaps.size(); ++i) {
        const int cap = DisplayOptions::FrameCaps[i];
        // Centres fall at x = 60, 245 and 430; with buttons 170 wide that leaves gaps of 15.
        const Engine::Vec2 at{60.0f + 185.0f * static_cast<float>(i), topY - rowStep * 2};
        const std::string name = fmt::format("FrameCap{}Button", cap);
        // The cap 0 needs a translated term, so it takes the normal term path; the others get an
        // empty term and their own number label.
        if (cap == 0) {
            block.FrameCap[i] = Choice(scene, panel, name, "SETTINGS_FRAMECAP_DISPLAY", at, third);
            continue;
        }
        block.FrameCap[i] = Choice(scene, panel, name, "", at, third);
        Label(scene, "Name", block.FrameCap[i]->Owner().GetComponent<Engine::RectTransform>(), Center, {}, third,
              fmt::format("{}", cap), 48, Palette::Night, true);
    }
    return block;
}

void DisplaySettingsBlock::Awake() {
    // Clicks on a button run its action first and Refresh second; the other way round the lights
    // would show the old choice. The references must be filled in before this runs, as an unset
    // button is skipped and gets no listener.
    const auto on = [this](const Engine::Ref<Engine::Button>& button, auto action) {
        if (Engine::Button* b = button.Get())
            b->OnClick.AddListener(this, [this, action] {
                action();
                Refresh();
            });
    };
    on(FullscreenOn, [] { DisplayOptions::SetFullscreen(true); });
    on(FullscreenOff, [] { DisplayOptions::SetFullscreen(false); });
    on(VSyncOn, [] { DisplayOptions::SetVSync(true); });
    on(VSyncOff, [] { DisplayOptions::SetVSync(false); });
    for (std::size_t i = 0; i < FrameCap.size(); ++i) {
        // Copied per iteration and captured by value, so each button keeps its own cap after the
        // loop ends.
        const int cap = DisplayOptions::FrameCaps[i];
        on(FrameCap[i], [cap] { DisplayOptions::SetFrameCap(cap); });
    }
}

void DisplaySettingsBlock::OnEnable() {
    Refresh();
}

// Lights exactly one button of each on/off pair, since the two get opposite values.
void DisplaySettingsBlock::Refresh() {
    const bool full = DisplayOptions::Fullscreen(), vsync = DisplayOptions::VSync();
    MuteSwitchButton::Light(FullscreenOn, full);
    MuteSwitchButton::Light(FullscreenOff, !full);
    MuteSwitchButton::Light(VSyncOn, vsync);
    MuteSwitchButton::Light(VSyncOff, !vsync);
    // FrameCap() returns the nearest listed cap, so one of the buttons matches even when the
    // stored number is not in the list.
    const int cap = DisplayOptions::FrameCap();
    for (std::size_t i = 0; i < FrameCap.size(); ++i)
        MuteSwitchButton::Light(FrameCap[i], DisplayOptions::FrameCaps[i] == cap);
}

}  // namespace Quorvel
