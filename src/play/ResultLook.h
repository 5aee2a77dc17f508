#pragma once
// The authored look of the result screens and the run's signs, read from
// content/templates/results.json: colours, the ready-go signs' timings, the
// chapter badge colours. Every field has a
// default here, so a missing or damaged file still gives finished screens.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace Quorvel {

struct ResultLook {
    struct Sign {
        std::string Name;
        /// Shown when the language has no translation of Term.
        std::string Text;
        /// The sign's translated text ("term" in the file; "HUD_" and the upper-case name by default).
        std::string Term;
        int Index = 0;
        float Delay = 0.0f;
        float Show = 0.0f;
        float Still = 0.0f;
        float Hide = 0.0f;
        Engine::Color Color = Engine::Color::White();
        float FontSize = 260.0f;
    };

    Engine::Color Backdrop{0.02f, 0.02f, 0.07f, 0.94f};
    Engine::Color Panel{0.05f, 0.07f, 0.16f, 0.92f};
    Engine::Color PanelEdge{0.25f, 0.85f, 1.0f, 0.9f};
    Engine::Color Title{0.55f, 0.95f, 1.0f, 1.0f};
    Engine::Color Glow{0.2f, 0.7f, 1.0f, 0.35f};
    Engine::Color Label{0.6f, 0.72f, 0.9f, 1.0f};
    Engine::Color Digit{0.95f, 0.98f, 1.0f, 1.0f};
    Engine::Color Total{1.0f, 0.95f, 0.55f, 1.0f};
    Engine::Color Gold{1.0f, 0.8f, 0.25f, 1.0f};
    Engine::Color Gem{0.35f, 1.0f, 0.85f, 1.0f};
    Engine::Color NewRecord{1.0f, 0.3f, 0.8f, 1.0f};
    Engine::Color Success{0.4f, 1.0f, 0.55f, 1.0f};
    Engine::Color Failed{1.0f, 0.3f, 0.35f, 1.0f};
    Engine::Color HomeButton{0.25f, 0.85f, 1.0f, 1.0f};
    Engine::Color AdButton{1.0f, 0.75f, 0.2f, 1.0f};
    Engine::Color Flash{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color Track{0.2f, 0.28f, 0.45f, 1.0f};
    Engine::Color Heart{1.0f, 0.3f, 0.45f, 1.0f};
    Engine::Color BossBar{1.0f, 0.25f, 0.35f, 1.0f};
    Engine::Color BossBack{0.12f, 0.05f, 0.1f, 0.85f};
    Engine::Color GameOver{1.0f, 0.25f, 0.35f, 1.0f};
    Engine::Color Clock{0.55f, 0.95f, 1.0f, 1.0f};
    /// Badge colour per chapter number (0 is the tutorial).
    std::vector<Engine::Color> ChapterColors;
    std::vector<Sign> Signs;

    ResultLook();
    static ResultLook LoadFromText(std::string_view jsonText, std::string_view sourceName);
    static ResultLook LoadFromFile(const std::string& path);
    /// content/templates/results.json, read once.
    static const ResultLook& Get();
};

}  // namespace Quorvel
