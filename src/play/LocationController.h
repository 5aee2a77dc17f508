#pragma once
// The stage-progress display of the stage-move cut scene: a marker on a path
// bar slides from the stage just cleared to the next one and swaps its number
// half-way, the block's three boss markers light up once passed, and a panel
// of two stage headers rolls from the old header to the new one.
//
// The run flow calls Setup while the cut scene is still hidden; the cut-scene
// view's show notification calls Slide. Both work on the references below,
// which the view's builder sets; a missing reference is skipped.

#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/tween/AnimationCurve.h"
#include "types/StageForm.h"

namespace Quorvel::Engine {
class LayoutGroup;
class RectTransform;
class Text;
class UIColorFactor;
class UIGradient;
}  // namespace Quorvel::Engine

namespace Quorvel {

class LocationController : public Engine::Component {
public:
    static constexpr int BossMarkerCount = 3;
    /// Height of one stage slot on the path, in the path's own units.
    static constexpr float SlotSpacing = 60.0f;
    /// The marker's distance from the path's left edge.
    static constexpr float MarkerX = 30.0f;

    Engine::Ref<Engine::UIGradient> PathColumn;
    Engine::Ref<Engine::RectTransform> LocMarker;
    Engine::Ref<Engine::Text> MarkerText;
    std::array<Engine::Ref<Engine::RectTransform>, BossMarkerCount> BossRect;
    std::array<Engine::Ref<Engine::UIColorFactor>, BossMarkerCount> BossEffect;
    /// The layout that places the boss markers' slots; refreshed before the markers are placed.
    Engine::Ref<Engine::LayoutGroup> BossLayout;
    Engine::Ref<Engine::RectTransform> TextShift;
    Engine::Ref<Engine::Text> PrevStage;
    Engine::Ref<Engine::Text> NextStage;
    Engine::Vec2 ShiftDestination{0.0f, -280.0f};
    float Duration = 1.5f;
    /// Progress of the marker and the header panel; evaluated unclamped, so it may overshoot.
    Engine::AnimationCurve MoveCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float Degree = 15.0f;
    /// Share of -Degree the marker is turned by over the slide.
    Engine::AnimationCurve RotationCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.0f);

    /// Prepares the display for the move from `fromStageForm` to `toStageForm`. The texts are the
    /// marker's (stage numbers, "!" for a boss stage) and the headers' ("STAGE 3", "BOSS STAGE",
    /// "CHAPTER 2"); headers show in the current language.
    void Setup(const StageForm& fromStageForm, const StageForm& toStageForm, std::string fromText, std::string toText,
               std::string fromHeadText, std::string toHeadText);
    /// Starts the slide: marker move and turn, the number swap at half the duration and the header
    /// roll, all on game time. A slide still running starts over.
    void Slide();

    const std::string& FromText() const { return from; }
    const std::string& ToText() const { return to; }
    const std::string& FromHeaderText() const { return fromHeaderText; }
    const std::string& ToHeaderText() const { return toHeaderText; }
    Engine::Vec2 StartPosition() const { return startPosition; }
    Engine::Vec2 EndPosition() const { return endPosition; }
    bool IsSliding() const { return moving.IsRunning() || switching.IsRunning() || shifting.IsRunning(); }
    /// Whether boss marker k was shown as passed by the last Setup.
    bool IsBossPassed(int k) const { return k >= 0 && k < BossMarkerCount && passed[k]; }

    /// The text a header shows: the translation of the run flow's header text.
    static std::string DisplayedHeader(const std::string& headText);

private:
    Engine::Routine MoveMarker();
    Engine::Routine SwitchText();
    Engine::Routine ShiftHeaders();
    void PlaceMarker(float f);
    void StopSlide();

    std::string from;
    std::string to;
    std::string fromHeaderText;
    std::string toHeaderText;
    Engine::Vec2 startPosition{MarkerX, 0.0f};
    Engine::Vec2 endPosition{MarkerX, SlotSpacing};
    std::array<bool, BossMarkerCount> passed{};
    Engine::RoutineHandle moving;
    Engine::RoutineHandle switching;
    Engine::RoutineHandle shifting;
};

}  // namespace Quorvel
