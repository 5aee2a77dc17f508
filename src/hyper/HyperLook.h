#pragma once
// The authored look of the aiming and hyper pieces (content/templates/hyper.json):
// colours and sizes of the arrow, the touch markers, the gauge, the read-out,
// the warning, the recharge notice and the effects. Every field has a default;
// a missing file or a bad field logs an error naming file and field and keeps
// the default.

#include <string>
#include <string_view>

#include "platform/core/Math.h"

namespace Quorvel {

struct HyperLook {
    // Aiming arrow (world units), drawn from the ball along +x.
    Engine::Color ArrowColor{1.0f, 1.0f, 1.0f, 1.0f};
    float ArrowLength = 4.4f;
    float ArrowStartGap = 0.7f;
    float ArrowHeadSize = 0.7f;
    float ArrowWidth = 0.12f;
    float ArrowDotSpacing = 0.45f;
    // Touch markers (canvas units).
    Engine::Color MarkerColor{0.35f, 0.95f, 1.0f, 0.9f};
    float BeginMarkerSize = 140.0f;
    float DragMarkerSize = 90.0f;
    // Gauge (canvas units).
    int GaugePips = 5;
    Engine::Color GaugeOnColor{0.35f, 0.95f, 1.0f, 1.0f};
    Engine::Color GaugeOffColor{0.18f, 0.22f, 0.32f, 1.0f};
    float PipSize = 56.0f;
    float PipSpacing = 76.0f;
    // Read-out near the ball (world units).
    Engine::Color HUDColor{1.0f, 0.85f, 0.3f, 1.0f};
    float HUDTextHeight = 0.55f;
    float HUDDistance = 1.3f;
    // Warning (canvas units).
    Engine::Color WarningColor{1.0f, 0.25f, 0.3f, 1.0f};
    float WarningFontSize = 72.0f;
    // Recharge notice (world units).
    Engine::Color NoticeIconColor{0.35f, 0.95f, 1.0f, 1.0f};
    float NoticeTextHeight = 0.4f;
    // Effects.
    Engine::Color HoldColor{0.35f, 0.95f, 1.0f, 1.0f};
    Engine::Color BackBlastColor{1.0f, 0.7f, 0.25f, 1.0f};

    /// The look from the content directory's templates/hyper.json.
    static const HyperLook& Get();
    static HyperLook LoadFromText(std::string_view jsonText, std::string_view sourceName);
    static HyperLook LoadFromFile(const std::string& path);
};

}  // namespace Quorvel
