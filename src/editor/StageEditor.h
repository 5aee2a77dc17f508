#pragma once
// The stage editor's authoring tool over the playfield in stage-edit mode. A
// palette entry (every gimmick type and every enemy template) is armed by its
// button and placed where the board is pressed next; a press on a piece
// selects it, dragging moves it (to the grid while snapping is on; a drag on
// the empty board moves the view up and down a tall stage), and the
// toolbar and keys rotate, delete, undo and redo. Every finished change is
// recorded in the history as the layout record the saver's writers read from
// the board, so undo puts back exactly what was there.
//
// Saving goes through the layout saver: the content check runs on the layout
// first and a layout that fails it is not written, the reason shown in the
// status line. Keys (ignored while a text field has the keyboard): Z undo,
// Y redo, Backspace delete, Q and E rotate, G snapping, T test launch.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "editor/EditorHistory.h"
#include "editor/LayoutSaver.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerHandler.h"
#include "stage/EIndexedEnemy.h"
#include "stage/StageDesignData.h"
#include "types/EGimmickType.h"

namespace Quorvel::Engine {
class Image;
class Text;
}  // namespace Quorvel::Engine

namespace Quorvel {

class StageBuilderTemplateLibrary;
class StageDesignSaver;

struct StagePaletteEntry {
    bool IsEnemy = false;
    EGimmickType Gimmick = EGimmickType::Slope45;
    EIndexedEnemy Enemy = EIndexedEnemy::_1;
    /// The control's name: the gimmick type's name, or "Enemy" and the template's slot.
    std::string Name;

    /// What the palette shows, in the current language.
    std::string Caption() const;
};

class StageEditor : public Engine::Component, public Engine::PointerHandler {
public:
    /// Every gimmick type, then every enemy template `templates` holds, in slot order.
    static std::vector<StagePaletteEntry> PaletteOf(const StageBuilderTemplateLibrary* templates);

    Engine::Ref<StageDesignSaver> Saver;
    /// Where a save goes; its chapter, block and boss flag follow the saver's settings.
    LayoutTarget Target;
    /// The layout opened (its fields the board does not hold, such as the extra seconds, are kept).
    StageDesignData Base;
    std::vector<StagePaletteEntry> Palette;
    float GridStep = 0.5f;
    float RotateStep = 15.0f;
    float CeilingStep = 1.0f;
    Engine::Ref<Engine::Text> Status;
    Engine::Ref<Engine::Text> SnapCaption;
    Engine::Ref<Engine::Text> Heading;
    /// Drawn round the selected piece.
    Engine::Ref<Engine::Image> SelectionFrame;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void Arm(std::size_t paletteIndex);
    std::optional<std::size_t> Armed() const { return armed; }
    /// The armed entry placed with its origin at `world` (snapped) and selected; null when it gives no piece.
    Engine::GameObject* PlaceAt(Engine::Vec2 world);
    /// Selects the piece under `world`, or nothing.
    Engine::GameObject* SelectAt(Engine::Vec2 world);
    Engine::GameObject* Selected() const;
    /// Moves the selected piece's origin to `world` (snapped); recorded when `commit`.
    void MoveSelectedTo(Engine::Vec2 world, bool commit = true);
    void RotateSelected(float degrees);
    void DeleteSelected();
    bool Undo();
    bool Redo();
    void ToggleSnap();
    bool SnapOn() const { return snap; }
    void ChangeCeiling(float delta);
    /// Launches a test ball; a second call ends the test and brings back what it broke.
    void ToggleTest();
    LayoutSaveResult Save();

    /// The board as a layout record, as it would be saved.
    StageDesignData Layout() const;
    const EditorHistory& History() const { return history; }
    /// The world point under a screen pixel on the playfield's camera.
    static Engine::Vec2 ScreenToWorld(Engine::Vec2 screen);
    static Engine::Vec2 WorldToScreen(Engine::Vec2 world);

    /// Moves the view up (positive) or down in world units, within the stage and a little above its ceiling.
    void PanView(float dy);
    /// How far the view is above its resting place.
    static float ViewOffset();
    /// How far above the ceiling the view may go, so pieces under the toolbar can be reached.
    float ViewHeadroom = 3.0f;

    std::uint32_t HandledPointerEvents() const override {
        return Engine::PointerDownEvent | Engine::BeginDragEvent | Engine::DragEvent | Engine::EndDragEvent;
    }
    void OnPointerDown(const Engine::PointerEventData& e) override;
    void OnBeginDrag(const Engine::PointerEventData& e) override;
    void OnDrag(const Engine::PointerEventData& e) override;
    void OnEndDrag(const Engine::PointerEventData& e) override;

private:
    Engine::Vec2 Snapped(Engine::Vec2 p) const;
    /// Records the board in the history after a finished change.
    void Commit();
    void Rebuild(const StageDesignData& layout);
    void ShowStatus(const std::string& term, const std::vector<std::string>& arguments, bool error);
    void RefreshCaptions();

    EditorHistory history;
    Engine::Ref<Engine::GameObject> selected;
    std::optional<std::size_t> armed;
    bool snap = true;
    bool draggingPiece = false;
    Engine::Vec2 dragStartWorld{0.0f, 0.0f};
    Engine::Vec2 dragStartPiece{0.0f, 0.0f};
    Engine::Vec2 lastDragScreen{0.0f, 0.0f};
};

}  // namespace Quorvel
