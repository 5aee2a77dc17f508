/*
 * Turns presses, drags, keys and toolbar calls into changes on the playfield, and keeps an undo
 * history of whole layout records. The board itself is the working state: a finished change alters
 * the pieces through the saver or their transforms, then Commit reads everything back with Layout
 * and pushes it. Undo and Redo go the other way, handing a stored record to Rebuild. Saver has to
 * be set before Start, which takes the first record as the starting point. The selection, the
 * armed palette entry and the drag's start points are the state shared between the pointer
 * handlers.
 */
#include "editor/StageEditor.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "ball/MainBall.h"
#include "camera/BallFollower.h"
#include "camera/Cam.h"
#include "camera/CamState.h"
#include "camera/SmoothCamera.h"
#include "editor/StagePiecePicker.h"
#include "enemies/EnemyController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Localization.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"
#include "stage/StageBuilderTemplateLibrary.h"
#include "stage/StageDesignSaver.h"
#include "types/EnumNames.h"

namespace Quorvel {

namespace {

/// What a drag moves: an enemy's controller (the saver writes its placement), a gimmick's own object.
Engine::Transform& MovableOf(Engine::GameObject& piece) {
    if (EnemyController* controller = piece.GetComponentInChildren<EnemyController>(true))
        return controller->GetTransform();
    return piece.GetTransform();
}

// Fills numbered slots in a translated text: "Enemy {0}" with the argument "3" gives "Enemy 3". A
// text lacking a slot is left as it is, so a translation may drop an argument.
std::string Formatted(std::string text, const std::vector<std::string>& arguments) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // Doubled braces print as single ones, so index 0 gives "{0}".
        const std::string slot = fmt::format("{{{}}}", i);
        if (auto at = text.find(slot); at != std::string::npos) text.replace(at, slot.size(), arguments[i]);
    }
    return text;
}

}  // namespace

std::string StagePaletteEntry::Caption() const {
    const Engine::Localization& texts = Engine::Localization::Current();
    if (!IsEnemy) return texts.Get(fmt::format("EDITOR_PIECE_{}", EnumName(Gimmick)));
    // The slot's number without its leading underscore.
    return Formatted(texts.Get("EDITOR_PIECE_ENEMY"), {std::string(EnumName(Enemy)).substr(1)});
}

std::vector<StagePaletteEntry> StageEditor::PaletteOf(const StageBuilderTemplateLibrary* templates) {
    std::vector<StagePaletteEntry> palette;
    // Each entry fills both the gimmick and the enemy field, but only the one IsEnemy points to is
    // read; the other holds a placeholder value.
    for (const auto& type : EnumEntries<EGimmickType>())
        palette.push_back({false, type.value, EIndexedEnemy::_1, std::string(type.name)});
    if (!templates) return palette;
    for (const auto& slot : EnumEntries<EIndexedEnemy>()) {
        // Slots without a template are skipped, so the palette offers no enemy that has nothing to
        // be built from. Buttons refer to entries by their position in this list.
        if (templates->Get(slot.value))
            palette.push_back({true, EGimmickType::Slope45, slot.value, fmt::format("Enemy{}", slot.name)});
    }
    return palette;
}

void StageEditor::Start() {
    // The editor's view moves only when the designer pans it: no opening glide from the stage's top, so a
    // point on the screen stays on the same place of the board.
    if (SmoothCamera* damp = Cam::Damp()) damp->MoveSmooth = false;
    // The first record is the one the earliest undo returns to. It comes before RefreshCaptions,
    // whose heading asks the history whether anything is modified.
    history.Reset(Layout());
    RefreshCaptions();
}

Engine::Vec2 StageEditor::ScreenToWorld(Engine::Vec2 screen) {
    const Engine::Camera* camera = Cam::Main();
    // Without a camera the point comes back unconverted.
    return camera ? camera->ScreenToWorld(screen).XY() : screen;
}

Engine::Vec2 StageEditor::WorldToScreen(Engine::Vec2 world) {
    const Engine::Camera* camera = Cam::Main();
    return camera ? camera->WorldToScreen({world.x, world.y, 0.0f}) : world;
}

// Rounds each axis to the nearest grid line: with a step of 0.5, 1.3 is 2.6 steps, rounds to 3 and
// gives 1.5. Halves go away from zero, so 0.25 becomes 0.5 and -0.25 becomes -0.5. A step of zero
// or less turns snapping off and avoids the division.
Engine::Vec2 StageEditor::Snapped(Engine::Vec2 p) const {
    if (!snap || GridStep <= 0.0f) return p;
    return {std::round(p.x / GridStep) * GridStep, std::round(p.y / GridStep) * GridStep};
}

StageDesignData StageEditor::Layout() const {
    // Starting from Base keeps the fields the writers below do not touch. Without a saver the
    // result is Base itself.
    StageDesignData layout = Base;
    if (const StageDesignSaver* saver = Saver.Get()) {
        // An opened layout keeps its own name; a new one is named by its place.
        std::string name = saver->FullName();
        // Cuts the name at its file ending: "ST_2_1_07.asset" becomes "ST_2_1_07", as SaveLayout
        // adds the ending again.
        if (const auto dot = name.rfind(".asset"); dot != std::string::npos) name.erase(dot);
        layout.Name = Target.Editing.empty() ? name : Target.Editing;
        saver->WriteBasicInfo(layout);
        saver->WriteBoard(layout);
        saver->WriteGimmicks(layout);
        saver->WriteEnemies(layout);
    }
    return layout;
}

void StageEditor::Commit() {
    // The status changes only if the history accepts the record, while the captions are refreshed
    // either way.
    if (history.Push(Layout())) ShowStatus("EDITOR_STATUS_CHANGED", {}, false);
    RefreshCaptions();
}

// Puts a stored record on the board without calling Commit, so undo and redo are not recorded as
// new changes. The selection goes first because it refers to a piece of the board being replaced.
void StageEditor::Rebuild(const StageDesignData& layout) {
    selected.Reset();
    if (StageDesignSaver* saver = Saver.Get()) saver->RebuildBoard(layout);
}

void StageEditor::Arm(std::size_t paletteIndex) {
    // An index outside the palette is ignored and leaves an earlier choice armed.
    if (paletteIndex >= Palette.size()) return;
    armed = paletteIndex;
    ShowStatus("EDITOR_STATUS_ARMED", {Palette[paletteIndex].Caption()}, false);
}

Engine::GameObject* StageEditor::PlaceAt(Engine::Vec2 world) {
    StageDesignSaver* saver = Saver.Get();
    if (!saver || !armed) return nullptr;
    const StagePaletteEntry entry = Palette[*armed];
    // Cleared before anything is built, so one press on a palette button gives one attempt, even
    // when no piece comes of it. The entry was copied above because it can no longer be looked up
    // after this.
    armed.reset();
    Engine::GameObject* piece = nullptr;
    if (entry.IsEnemy) {
        saver->IndexedEnemy = entry.Enemy;
        piece = saver->AddEnemy();
    } else {
        saver->GimmickTypeToBuild = entry.Gimmick;
        piece = saver->AddGimmick();
    }
    if (!piece) {
        ShowStatus("EDITOR_STATUS_NO_TEMPLATE", {entry.Caption()}, true);
        return nullptr;
    }
    Engine::Transform& movable = MovableOf(*piece);
    const Engine::Vec2 at = Snapped(world);
    // The position is set before Commit so the recorded layout has the piece where it was put, not
    // where the saver created it.
    movable.SetPosition({at.x, at.y, 0.0f});
    selected = Engine::Ref<Engine::GameObject>(piece);
    Commit();
    return piece;
}

Engine::GameObject* StageEditor::SelectAt(Engine::Vec2 world) {
    const StageDesignSaver* saver = Saver.Get();
    if (!saver) return nullptr;
    std::vector<Engine::GameObject*> pieces = saver->Gimmicks();
    for (Engine::GameObject* enemy : saver->Enemies()) pieces.push_back(enemy);
    Engine::GameObject* hit = StagePiecePicker::Pick(pieces, world);
    // A press that hits nothing clears the selection, which is what lets the following drag move
    // the view.
    selected = Engine::Ref<Engine::GameObject>(hit);
    return hit;
}

Engine::GameObject* StageEditor::Selected() const {
    Engine::GameObject* piece = selected.Get();
    // A piece already being destroyed counts as not selected, so no command acts on it during its
    // last moments.
    return piece && !piece->IsDestroying() ? piece : nullptr;
}

void StageEditor::MoveSelectedTo(Engine::Vec2 world, bool commit) {
    Engine::GameObject* piece = Selected();
    if (!piece) return;
    const Engine::Vec2 at = Snapped(world);
    MovableOf(*piece).SetPosition({at.x, at.y, 0.0f});
    // Left out while a drag is under way, so the whole drag becomes one undo step.
    if (commit) Commit();
}

void StageEditor::RotateSelected(float degrees) {
    Engine::GameObject* piece = Selected();
    if (!piece) return;
    MovableOf(*piece).Rotate(degrees);
    Commit();
}

void StageEditor::DeleteSelected() {
    Engine::GameObject* piece = Selected();
    if (!piece) return;
    piece->Destroy();
    selected.Reset();
    Commit();
}

bool StageEditor::Undo() {
    const StageDesignData* state = history.Undo();
    // Nothing to go back to: the board, the selection and the status stay as they are.
    if (!state) return false;
    Rebuild(*state);
    ShowStatus("EDITOR_STATUS_UNDONE", {}, false);
    RefreshCaptions();
    return true;
}

bool StageEditor::Redo() {
    const StageDesignData* state = history.Redo();
    if (!state) return false;
    Rebuild(*state);
    ShowStatus("EDITOR_STATUS_REDONE", {}, false);
    RefreshCaptions();
    return true;
}

void StageEditor::ToggleSnap() {
    snap = !snap;
    RefreshCaptions();
}

void StageEditor::ChangeCeiling(float delta) {
    StageDesignSaver* saver = Saver.Get();
    if (!saver) return;
    // The ceiling never drops below one step: at a height of 1.5 and a step of 1, lowering it
    // gives 0.5, which is raised to 1.
    saver->CeilingHeight = std::max(CeilingStep, saver->CeilingHeight + delta);
    saver->UpdateCeilingHeight();
    Commit();
}

void StageEditor::ToggleTest() {
    StageDesignSaver* saver = Saver.Get();
    if (!saver) return;
    // The saver alone knows whether a test runs; the editor keeps no flag of its own, so the
    // button and the T key cannot disagree with it.
    if (saver->TestRunning()) {
        saver->EndTest();
        saver->RestoreTestBuild();
        ShowStatus("EDITOR_STATUS_TEST_ENDED", {}, false);
        return;
    }
    selected.Reset();
    saver->RespawnBall();
    ShowStatus("EDITOR_STATUS_TESTING", {}, false);
}

LayoutSaveResult StageEditor::Save() {
    StageDesignSaver* saver = Saver.Get();
    // The test is ended first because Layout reads the board, and pieces broken by the ball would
    // otherwise be missing from the saved file.
    if (saver && saver->TestRunning()) ToggleTest();
    const StageDesignData layout = Layout();
    LayoutTarget target = Target;
    if (saver) {
        // Place and overwrite permission come from the saver's current settings, the content
        // folder and the opened name from Target.
        target.Chapter = saver->BuildChapter;
        target.Block = saver->BuildStageBlock;
        target.Boss = saver->BuildStageIsBossStage;
        target.Overwrite = saver->OverwritePreviousAssetFile;
    }
    LayoutSaveResult result = SaveLayout(layout, target);
    if (result.Saved) {
        // Marked before RefreshCaptions so the heading loses its " *". Setting Editing also fixes
        // the name: Layout returns it from now on, even if the place settings change.
        history.MarkSaved();
        // Saved once, the layout is the one being edited: saving again replaces it.
        Target.Editing = layout.Name;
    }
    ShowStatus(result.Term, result.Arguments, !result.Saved);
    RefreshCaptions();
    return result;
}

void StageEditor::OnPointerDown(const Engine::PointerEventData& e) {
    const Engine::Vec2 world = ScreenToWorld(e.position);
    // An armed entry takes the press. PlaceAt selects the new piece, so dragging on from the same
    // press moves it.
    if (armed) {
        PlaceAt(world);
        return;
    }
    SelectAt(world);
}

void StageEditor::OnBeginDrag(const Engine::PointerEventData& e) {
    Engine::GameObject* piece = Selected();
    draggingPiece = piece != nullptr;
    lastDragScreen = e.pressPosition;
    if (!piece) return;
    // Measured from where the press began, so movement made before the drag was recognised is not
    // lost.
    dragStartWorld = ScreenToWorld(e.pressPosition);
    dragStartPiece = MovableOf(*piece).Position().XY();
}

void StageEditor::OnDrag(const Engine::PointerEventData& e) {
    if (!draggingPiece) {
        // A drag on the empty board moves the view, so every part of a tall stage can be reached.
        PanView(ScreenToWorld(lastDragScreen).y - ScreenToWorld(e.position).y);
        // The screen point is remembered, not the world point: panning moves the camera, and a
        // stored world point would no longer lie under the pointer.
        lastDragScreen = e.position;
        return;
    }
    // Adds the pointer's total travel to the piece's start, so the piece keeps its distance from
    // the pointer. A piece at (2, 3) gripped at (2.2, 3.1) goes to (4, 3) when the pointer reaches
    // (4.2, 3.1). Working from the start each time also keeps snapping errors from adding up.
    MoveSelectedTo(dragStartPiece + (ScreenToWorld(e.position) - dragStartWorld), false);
}

void StageEditor::OnEndDrag(const Engine::PointerEventData& e) {
    // Panning changes no piece, so it ends without a history entry.
    if (!draggingPiece) return;
    draggingPiece = false;
    MoveSelectedTo(dragStartPiece + (ScreenToWorld(e.position) - dragStartWorld), true);
}

void StageEditor::PanView(float dy) {
    BallFollower* follower = Cam::Follower();
    const StageDesignSaver* saver = Saver.Get();
    if (!follower || !saver) return;
    if (SmoothCamera* damp = Cam::Damp()) damp->MoveSmooth = false;
    // From the resting view up to where the ceiling shows below the toolbar.
    const float low = Cam::State().ResetPosition.y;
    // With a resting height of 0, a ceiling at 20, a headroom of 3 and a camera size of, say, 9,
    // the view may rise to 14. A ceiling lower than the camera size still leaves the headroom.
    const float high =
        low + std::max(0.0f, saver->CeilingHeight - Engine::Camera::DefaultOrthographicSize) + ViewHeadroom;
    const Engine::Vec3 at = follower->GetTransform().Position();
    follower->GetTransform().SetPosition({at.x, std::clamp(at.y + dy, low, high), at.z});
}

float StageEditor::ViewOffset() {
    const BallFollower* follower = Cam::Follower();
    return follower ? follower->GetTransform().Position().y - Cam::State().ResetPosition.y : 0.0f;
}

void StageEditor::Update() {
    Engine::Runtime* runtime = Engine::Runtime::CurrentOrNull();
    const Engine::InputSystem* input = runtime ? Engine::InputSystem::Of(*runtime) : nullptr;
    const Engine::UISystem* ui = runtime ? Engine::UISystem::Of(*runtime) : nullptr;
    // Keys typed into a text field must not rotate or delete pieces.
    if (!input || (ui && ui->TextFocus())) return;
    if (input->GetKeyDown(Engine::Key::Z)) Undo();
    if (input->GetKeyDown(Engine::Key::Y)) Redo();
    if (input->GetKeyDown(Engine::Key::Backspace)) DeleteSelected();
    if (input->GetKeyDown(Engine::Key::Q)) RotateSelected(RotateStep);
    if (input->GetKeyDown(Engine::Key::E)) RotateSelected(-RotateStep);
    if (input->GetKeyDown(Engine::Key::G)) ToggleSnap();
    if (input->GetKeyDown(Engine::Key::T)) ToggleTest();
}

void StageEditor::LateUpdate() {
    // Between tests the board stands still: a ball the run brings in (after its ready-go) is taken off again.
    StageDesignSaver* saver = Saver.Get();
    const MainBall* ball = MainBall::Live();
    if (saver && !saver->TestRunning() && ball && ball->Owner().ActiveInHierarchy()) saver->EndTest();

    Engine::Image* frame = SelectionFrame.Get();
    if (!frame) return;
    Engine::GameObject* piece = Selected();
    const StagePiecePicker::Bounds bounds = piece ? StagePiecePicker::BoundsOf(*piece) : StagePiecePicker::Bounds{};
    const Engine::Canvas* canvas = frame->Owner().GetComponentInParent<Engine::Canvas>();
    // Hidden when nothing is selected, the piece has no bounds or the frame is outside a canvas;
    // the conversion below needs both.
    frame->Owner().SetActive(bounds.Valid && canvas);
    if (!bounds.Valid || !canvas) return;
    const Engine::Vec2 lo = canvas->ScreenToCanvas(WorldToScreen(bounds.Min));
    const Engine::Vec2 hi = canvas->ScreenToCanvas(WorldToScreen(bounds.Max));
    Engine::RectTransform& rect = frame->Rect();
    // Anchored to the canvas's lower left corner, so canvas coordinates can be used directly as
    // the position.
    rect.AnchorMin = rect.AnchorMax = {0.0f, 0.0f};
    rect.Pivot = {0.5f, 0.5f};
    rect.AnchoredPosition = (lo + hi) * 0.5f;
    // Leaves 12 units on each side: corners at (100, 200) and (180, 260) give a centre of (140,
    // 230) and a size of 104 by 84.
    rect.SizeDelta = {std::abs(hi.x - lo.x) + 24.0f, std::abs(hi.y - lo.y) + 24.0f};
}

void StageEditor::ShowStatus(const std::string& term, const std::vector<std::string>& arguments, bool error) {
    Engine::Text* status = Status.Get();
    if (!status) return;
    status->SetText(Formatted(Engine::Localization::Current().Get(term), arguments));
    status->Tint = error ? Engine::Color(1.0f, 0.42f, 0.35f, 1.0f) : Engine::Color(0.62f, 0.68f, 0.82f, 1.0f);
}

void StageEditor::RefreshCaptions() {
    const Engine::Localization& texts = Engine::Localization::Current();
    if (Engine::Text* caption = SnapCaption.Get())
        caption->SetText(texts.Get(snap ? "EDITOR_SNAP_ON" : "EDITOR_SNAP_OFF"));
    if (Engine::Text* heading = Heading.Get()) {
        // The name can depend on the saver's place settings, so it is taken from a fresh layout
        // each time.
        const StageDesignData layout = Layout();
        heading->SetText(layout.Name + (history.Modified() ? " *" : ""));
    }
}

}  // namespace Quorvel
