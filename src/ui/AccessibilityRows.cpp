/*
 * Lays out the accessibility rows from a small table, working downwards from the given height.
 * Each pass creates a heading and two buttons, then hands the buttons to an AccessibilitySwitch
 * that ties them to one option.
 */
#include "ui/AccessibilityRows.h"

#include <string>

#include "fx/ViewBuilderKit.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/AccessibilitySwitch.h"

namespace Quorvel {

using namespace ViewBuilderKit;

void BuildAccessibilityRows(Engine::Scene& scene, Engine::Image& panel, float top) {
    struct Row {
        const char* name;
        const char* heading;
        EAccessibilityOption kind;
    };
    const Row rows[] = {
        {"ColorBlind", "SETTINGS_COLOR_BLIND", EAccessibilityOption::ColorBlindPalette},
        {"ReducedMotion", "SETTINGS_REDUCED_MOTION", EAccessibilityOption::ReducedMotion},
        {"LargerText", "SETTINGS_LARGER_TEXT", EAccessibilityOption::LargerText},
    };
    constexpr Engine::Vec2 ButtonSize{250, 130};
    float y = top;
    // With top = 100 and a step of 190, the rows land at y = 100, -90 and -280.
    for (const Row& row : rows) {
        Engine::Text& heading = Term(scene, "Heading", &panel.Rect(), Center, {-280, y}, {520, 150}, row.heading, 46,
                                     Palette::TextDim, true);
        heading.Alignment = Engine::TextAnchor::MiddleLeft;
        heading.LineSpacing = 1.05f;
        // All the switches sit on the panel's own object, so Kind is what tells them apart.
        auto& toggle = panel.Owner().AddComponent<AccessibilitySwitch>();
        toggle.Kind = row.kind;
        // A std::string is needed for the joins below, giving names such as "ColorBlindOnButton".
        const std::string name(row.name);
        toggle.OnButton =
            Engine::Ref<Engine::Button>(&NeonButton(scene, name + "OnButton", &panel.Rect(), Center, {140, y},
                                                    ButtonSize, "SETTINGS_ON", Palette::Cyan, true, 50));
        toggle.OffButton =
            Engine::Ref<Engine::Button>(&NeonButton(scene, name + "OffButton", &panel.Rect(), Center, {420, y},
                                                    ButtonSize, "SETTINGS_OFF", Palette::Cyan, true, 50));
        y -= AccessibilityRowStep;
    }
}

}  // namespace Quorvel
