/*
 * Drives the stage-move display in two phases: Setup stores the texts and the two end points and
 * puts the display in its starting pose, and Slide then runs three routines that animate away from
 * that pose. The routines read the stored members rather than arguments, so Setup has to come
 * before Slide. Marker and header panel follow the same MoveCurve over the same Duration, which
 * keeps them in step. Both entry points stop running routines first, so two runs do not write to
 * the same objects.
 */
#include "play/LocationController.h"

#include <string_view>

#include "content/ChapterSkinData.h"
#include "content/Library.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Localization.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIColorFactor.h"
#include "platform/ui/UIGradient.h"
#include "platform/ui/UISystem.h"

namespace Quorvel {

namespace {

constexpr std::string_view StagePrefix = "STAGE ";
constexpr std::string_view ChapterPrefix = "CHAPTER ";
constexpr std::string_view BossHeader = "BOSS STAGE";

// Falls back to the colour of a default-constructed ChapterSkinData when no skin library is
// installed or it has no entry for the chapter.
Engine::Color BodyColorOf(EChapter chapter) {
    if (Library::Has<ChapterSkinLibrary>()) {
        if (const ChapterSkinData* skin = Library::ChapterSkin().Get(chapter)) return skin->EnemyBodyColor;
    }
    return ChapterSkinData{}.EnemyBodyColor;
}

// Scales alpha along with the colour channels: at 0.9 an opaque colour ends with alpha 0.9.
Engine::Color Scaled(Engine::Color c, float s) {
    return {c.r * s, c.g * s, c.b * s, c.a * s};
}

// `term`'s translation with "{0}" replaced by `value`; empty when the term is unknown.
std::string Translate(std::string_view term, std::string_view value) {
    // Without a UI system the result is empty, as for an unknown term, and DisplayedHeader then
    // shows the raw text.
    if (!Engine::UISystem::Of(Engine::Runtime::Current())) return {};
    const Engine::Localization& locale = Engine::Localization::Current();
    if (!locale.Has(term)) return {};
    std::string text = locale.Get(term);
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

void SetText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* t = text.Get()) t->SetText(value);
}

}  // namespace

// Picks a term by the text's form and passes the remainder on as the value: "STAGE 3" gives
// CUTSCENE_STAGE with "3". Text of another form, or with an empty translation, is shown as it
// came.
std::string LocationController::DisplayedHeader(const std::string& headText) {
    const std::string_view raw = headText;
    std::string shown;
    if (raw == BossHeader) {
        shown = Translate("CUTSCENE_BOSS_STAGE", {});
    } else if (raw.starts_with(StagePrefix)) {
        shown = Translate("CUTSCENE_STAGE", raw.substr(StagePrefix.size()));
    } else if (raw.starts_with(ChapterPrefix)) {
        shown = Translate("CUTSCENE_CHAPTER", raw.substr(ChapterPrefix.size()));
    }
    return shown.empty() ? headText : shown;
}

void LocationController::Setup(const StageForm& fromStageForm, const StageForm& toStageForm, std::string fromText,
                               std::string toText, std::string fromHeadText, std::string toHeadText) {
    StopSlide();

    if (Engine::UIGradient* bar = PathColumn.Get()) {
        const Engine::Color body = BodyColorOf(fromStageForm.Chapter);
        bar->Color1 = body;
        bar->Color2 = Scaled(body, 0.9f);
    }

    // The parameters are moved from here, so the code below reads the members.
    from = std::move(fromText);
    to = std::move(toText);
    fromHeaderText = std::move(fromHeadText);
    toHeaderText = std::move(toHeadText);
    SetText(PrevStage, DisplayedHeader(fromHeaderText));
    SetText(NextStage, DisplayedHeader(toHeaderText));

    // A passed boss marker sits at the top of its slot, lit; one still ahead at the bottom, dark.
    for (int k = 0; k < BossMarkerCount; ++k) {
        // With a BlockIndex of 2, markers 0 and 1 count as passed and marker 2 lies ahead.
        passed[k] = k < toStageForm.BlockIndex;
        const Engine::Vec2 corner = passed[k] ? Engine::Vec2{0.0f, 1.0f} : Engine::Vec2{0.0f, 0.0f};
        if (Engine::RectTransform* marker = BossRect[k].Get()) {
            marker->Pivot = corner;
            marker->AnchorMin = corner;
            marker->AnchorMax = corner;
        }
        if (Engine::UIColorFactor* effect = BossEffect[k].Get()) effect->Factor = passed[k] ? 1.0f : 0.0f;
    }
    if (Engine::LayoutGroup* layout = BossLayout.Get()) layout->Arrange();
    for (const auto& marker : BossRect) {
        // A zero offset puts the marker on the anchor corner chosen above; this comes after
        // Arrange so the slots are already laid out.
        if (Engine::RectTransform* m = marker.Get()) m->AnchoredPosition = {};
    }

    startPosition = {MarkerX, static_cast<float>(fromStageForm.StageNumber) * SlotSpacing};
    // The end is one slot above the start whatever toStageForm holds: from stage 3 the marker goes
    // from y 180 to 240.
    endPosition = {MarkerX, static_cast<float>(fromStageForm.StageNumber + 1) * SlotSpacing};

    SetText(MarkerText, from);
    if (Engine::RectTransform* marker = LocMarker.Get()) {
        marker->AnchoredPosition = startPosition;
        marker->GetTransform().SetLocalEulerAngles({});
    }
    if (Engine::RectTransform* panel = TextShift.Get()) panel->AnchoredPosition = {};
}

void LocationController::Slide() {
    StopSlide();
    moving = StartRoutine(MoveMarker());
    switching = StartRoutine(SwitchText());
    shifting = StartRoutine(ShiftHeaders());
}

void LocationController::StopSlide() {
    StopRoutine(moving);
    StopRoutine(switching);
    StopRoutine(shifting);
}

void LocationController::PlaceMarker(float f) {
    Engine::RectTransform* marker = LocMarker.Get();
    if (!marker) return;
    const float move = MoveCurve.Evaluate(f);
    marker->AnchoredPosition = startPosition + (endPosition - startPosition) * move;
    // A curve value of 0.5 with Degree 15 gives -7.5 degrees; the default curve is 0 throughout,
    // so it gives no turn.
    const float turn = Engine::Mathf::LerpUnclamped(0.0f, -Degree, RotationCurve.Evaluate(f));
    marker->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, turn});
}

// The two moves step f by frame time / Duration and show the end (f = 1) on their last frame.
Engine::Routine LocationController::MoveMarker() {
    float f = 0.0f;
    PlaceMarker(f);
    while (f < 1.0f) {
        co_await Engine::Wait::NextFrame();
        // A zero or negative Duration jumps to the end after one frame instead of dividing by it.
        // At 1.5 seconds, a frame of 0.03 seconds adds 0.02.
        f = Duration > 0.0f ? f + Engine::Time::DeltaTime() / Duration : 1.0f;
        PlaceMarker(f < 1.0f ? f : 1.0f);
    }
}

Engine::Routine LocationController::SwitchText() {
    co_await Engine::Wait::Seconds(Duration * 0.5f);
    // Reads `to` when the wait ends, after 0.75 seconds at the default Duration.
    SetText(MarkerText, to);
}

Engine::Routine LocationController::ShiftHeaders() {
    float f = 0.0f;
    while (true) {
        if (Engine::RectTransform* panel = TextShift.Get()) {
            // Placed before the end test, so the pass with f at 1 or above still shows the final
            // position.
            panel->AnchoredPosition = ShiftDestination * MoveCurve.Evaluate(f < 1.0f ? f : 1.0f);
        }
        if (f >= 1.0f) break;
        co_await Engine::Wait::NextFrame();
        f = Duration > 0.0f ? f + Engine::Time::DeltaTime() / Duration : 1.0f;
    }
}

}  // namespace Quorvel
