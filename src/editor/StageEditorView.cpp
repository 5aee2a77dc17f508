/*
 * Builds the stage editor's screen in code and wires it to a StageDesignSaver and a StageEditor.
 * BuildStageEditor creates the saver, the canvas and the editor first, because the toolbar and
 * palette builders put their widgets into the editor's references and read its palette. Buttons
 * call the editor's methods directly, while the tuning panel gets its own EditorPopupTool, which
 * is handed the widgets and the playfield parts it works on. Those parts are looked up once, so
 * the playfield has to be in the scene before this runs.
 */
#include "editor/StageEditorView.h"

#include <string>
#include <vector>

#include "ball/FlipperParent.h"
#include "ball/GhostFlipper.h"
#include "editor/StageEditor.h"
#include "fx/ViewBuilderKit.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "stage/EditElementListener.h"
#include "stage/EditorPopupTool.h"
#include "stage/StageDesignSaver.h"
#include "walls/WallResizer.h"

namespace Quorvel {

namespace {

using namespace ViewBuilderKit;

constexpr Engine::Vec2 TopLeft{0.0f, 1.0f};
constexpr Engine::Vec2 BottomLeft{0.0f, 0.0f};

// Places a toolbar button by its number, six to a row. Number 7 is column 1 of row 1, so it sits
// at x 255 and y -255. Six columns end at 1415, inside the bar's width of 1440.
Engine::Button& ToolButton(Engine::Scene& scene, Engine::RectTransform* bar, const std::string& name,
                           const std::string& term, int index, Engine::Color accent) {
    const int column = index % 6;
    const int row = index / 6;
    // Anchored at the bar's top left, a button's position is its own top-left corner.
    return NeonButton(scene, name, bar, TopLeft, {20.0f + column * 235.0f, -130.0f - row * 125.0f}, {220, 105}, term,
                      accent, false, 40.0f);
}

void BuildToolbar(Engine::Scene& scene, Engine::RectTransform* canvas, StageEditor& editor) {
    // The bar is 430 high and centred on its position, so an offset of -215 puts its upper edge on
    // the canvas's top. Changing one number means changing the other.
    Engine::Image& bar = Box(scene, "EditorToolbar", canvas, Top, {0, -215}, {1440, 430}, Engine::UISprite::Flat(),
                             WithAlpha(Palette::Night, 0.88f));
    bar.Rect().Pivot = {0.5f, 0.5f};
    Engine::Text& heading =
        Label(scene, "EditorHeading", &bar.Rect(), TopLeft, {30, -20}, {560, 90}, "", 50, Palette::Cyan, true);
    heading.Alignment = Engine::TextAnchor::MiddleLeft;
    // Heading and status start empty; the editor fills them through RefreshCaptions and
    // ShowStatus.
    editor.Heading = Engine::Ref<Engine::Text>(&heading);
    Engine::Text& status =
        Label(scene, "EditorStatus", &bar.Rect(), TopLeft, {600, -20}, {820, 90}, "", 32, Palette::TextDim);
    status.Alignment = Engine::TextAnchor::MiddleLeft;
    editor.Status = Engine::Ref<Engine::Text>(&status);

    struct Tool {
        const char* Name;
        const char* Term;
        Engine::Color Accent;
    };
    // The order matters twice: it sets each button's place in the bar, and the listeners below
    // pick buttons by position. A tool inserted in the middle shifts every later number.
    const std::vector<Tool> tools = {{"UndoButton", "EDITOR_UNDO", Palette::Cyan},
                                     {"RedoButton", "EDITOR_REDO", Palette::Cyan},
                                     {"SnapButton", "", Palette::Lime},
                                     {"RotateLeftButton", "EDITOR_ROTATE_LEFT", Palette::Gem},
                                     {"RotateRightButton", "EDITOR_ROTATE_RIGHT", Palette::Gem},
                                     {"DeleteButton", "EDITOR_DELETE", Palette::Warning},
                                     {"CeilingDownButton", "EDITOR_CEILING_DOWN", Palette::Gem},
                                     {"CeilingUpButton", "EDITOR_CEILING_UP", Palette::Gem},
                                     {"TestButton", "EDITOR_TEST", Palette::Magenta},
                                     {"TuneButton", "EDITOR_TUNE", Palette::Magenta},
                                     {"SaveButton", "EDITOR_SAVE", Palette::Gold}};
    std::vector<Engine::Button*> buttons;
    for (std::size_t i = 0; i < tools.size(); ++i)
        buttons.push_back(
            &ToolButton(scene, &bar.Rect(), tools[i].Name, tools[i].Term, static_cast<int>(i), tools[i].Accent));
    // The snapping button says whether snapping is on.
    Engine::Text& snap = Label(scene, "SnapCaption", buttons[2]->Owner().GetComponent<Engine::RectTransform>(), Center,
                               {}, {210, 90}, "", 36, Palette::Lime);
    // Text that took presses would keep them from the button beneath it.
    snap.RaycastTarget = false;
    editor.SnapCaption = Engine::Ref<Engine::Text>(&snap);

    StageEditor* e = &editor;
    // The lambdas hold a plain pointer to the editor, which is also passed as the listener's
    // owner. Steps such as RotateStep are read at the click, so a later change of the field takes
    // effect.
    buttons[0]->OnClick.AddListener(&editor, [e] { e->Undo(); });
    buttons[1]->OnClick.AddListener(&editor, [e] { e->Redo(); });
    buttons[2]->OnClick.AddListener(&editor, [e] { e->ToggleSnap(); });
    buttons[3]->OnClick.AddListener(&editor, [e] { e->RotateSelected(e->RotateStep); });
    buttons[4]->OnClick.AddListener(&editor, [e] { e->RotateSelected(-e->RotateStep); });
    buttons[5]->OnClick.AddListener(&editor, [e] { e->DeleteSelected(); });
    buttons[6]->OnClick.AddListener(&editor, [e] { e->ChangeCeiling(-e->CeilingStep); });
    buttons[7]->OnClick.AddListener(&editor, [e] { e->ChangeCeiling(e->CeilingStep); });
    buttons[8]->OnClick.AddListener(&editor, [e] { e->ToggleTest(); });
    // Number 9, the tuning button, gets no listener here; BuildStageEditor finds it by name and
    // gives it to the tuning panel.
    buttons[10]->OnClick.AddListener(&editor, [e] { e->Save(); });
}

void BuildPalette(Engine::Scene& scene, Engine::RectTransform* canvas, StageEditor& editor) {
    constexpr int Columns = 6;
    // Rounds up to whole rows: 13 entries give (13 + 5) / 6 = 3 rows and a panel height of 60 + 3
    // * 95 = 345. An empty palette gives no rows and a strip 60 high.
    const int rows = (static_cast<int>(editor.Palette.size()) + Columns - 1) / Columns;
    const float height = 60.0f + rows * 95.0f;
    // Half the height as offset with a centred pivot rests the panel on the canvas's lower edge,
    // whatever the number of rows.
    Engine::Image& panel = Box(scene, "EditorPalette", canvas, Bottom, {0, height * 0.5f}, {1440, height},
                               Engine::UISprite::Flat(), WithAlpha(Palette::Night, 0.88f));
    panel.Rect().Pivot = {0.5f, 0.5f};
    StageEditor* e = &editor;
    for (std::size_t i = 0; i < editor.Palette.size(); ++i) {
        const StagePaletteEntry& entry = editor.Palette[i];
        const int column = static_cast<int>(i) % Columns;
        const int row = static_cast<int>(i) / Columns;
        // Positions count up from the panel's bottom, so the row is turned round to keep the first
        // entries on top. With three rows, row 0 sits at 30 + 2 * 95 = 220 and row 2 at 30.
        Engine::Button& button = NeonButton(scene, entry.Name, &panel.Rect(), BottomLeft,
                                            {20.0f + column * 235.0f, 30.0f + (rows - 1 - row) * 95.0f}, {220, 82}, "",
                                            entry.IsEnemy ? Palette::Magenta : Palette::Cyan, false);
        Engine::Text& caption = Label(scene, "Caption", button.Owner().GetComponent<Engine::RectTransform>(), Center,
                                      {}, {210, 80}, entry.Caption(), 32, Palette::Text);
        caption.RaycastTarget = false;
        // The button remembers the entry's index, not the entry, so the editor's palette must keep
        // its order once the buttons exist.
        button.OnClick.AddListener(&editor, [e, i] { e->Arm(i); });
    }
}

void BuildTuningPanel(Engine::Scene& scene, Engine::RectTransform* canvas, Engine::Button& open) {
    // The tool sits on an object of its own rather than inside the window, so hiding the window
    // does not switch off the tool that has to open it again.
    Engine::GameObject& toolObject = scene.CreateObject("EditorPopupTool");
    auto& tool = toolObject.AddComponent<EditorPopupTool>();
    tool.EDITOR_MODE = true;
    tool.EditButton = Engine::Ref<Engine::Button>(&open);

    // The window: a dimmed screen that takes every press while it is open, and the panel on it.
    Engine::RectTransform& root = Stretch(scene, "TuningPanel", canvas);
    root.Owner().AddComponent<Engine::Image>().Tint = WithAlpha(Palette::Night, 0.7f);
    Engine::Image& window = NeonPanel(scene, "TuningWindow", &root, Center, {0, 0}, {1300, 1900}, Palette::Magenta);
    // The whole dimmed screen is handed over, not just the panel, so closing it also stops it from
    // taking presses.
    tool.Window = Engine::Ref<Engine::GameObject>(&root.Owner());
    Term(scene, "Title", &window.Rect(), Top, {0, -90}, {1100, 100}, "EDITOR_TUNE_TITLE", 60, Palette::Magenta, true);
    // One row for each tunable value, 120 apart: the current value on the left, the field for a
    // new one on the right. The fourth row, with i = 3, lies at -580.
    for (std::size_t i = 0; i < EditorPopupTool::BundleNames.size(); ++i) {
        const std::string name(EditorPopupTool::BundleNames[i]);
        const float y = -220.0f - static_cast<float>(i) * 120.0f;
        EditBundle bundle;
        // The same name goes to the bundle, its widgets and the listener, which lets the tool
        // match an edited field to its value.
        bundle.name = name;
        Engine::Text& current =
            Label(scene, name + "Current", &window.Rect(), Top, {-230, y}, {760, 100}, "", 38, Palette::Text);
        current.Alignment = Engine::TextAnchor::MiddleLeft;
        bundle.Current = Engine::Ref<Engine::Text>(&current);
        Engine::Image& box = Box(scene, name + "Field", &window.Rect(), Top, {400, y}, {380, 100},
                                 Engine::UISprite::Rounded(16), Palette::PanelLight);
        box.RaycastTarget = true;  // a press on the box gives its field the keyboard
        auto& field = box.Owner().AddComponent<Engine::InputField>();
        Engine::Text& typed = Label(scene, "Text", &box.Rect(), Center, {}, {350, 90}, "", 40, Palette::Text);
        typed.RaycastTarget = false;
        Engine::Text& hint = Label(scene, "Placeholder", &box.Rect(), Center, {}, {350, 90}, "…", 40, Palette::TextDim);
        hint.RaycastTarget = false;
        field.TextComponent = Engine::Ref<Engine::Text>(&typed);
        field.Placeholder = Engine::Ref<Engine::Text>(&hint);
        field.CharacterLimit = 16;
        bundle.Overwrite = Engine::Ref<Engine::InputField>(&field);
        auto& listener = box.Owner().AddComponent<EditElementListener>();
        // The listener shares the field and the tool with the bundle, so both refer to the same
        // widget.
        listener.Field = bundle.Overwrite;
        listener.Tool = Engine::Ref<EditorPopupTool>(&tool);
        listener.Bundle = name;
        // Added last, when its text and field references are set.
        tool.Bundles.push_back(bundle);
    }
    Engine::Text& status =
        Label(scene, "TuningStatus", &window.Rect(), Bottom, {0, 290}, {1200, 90}, "", 36, Palette::TextDim);
    tool.Status = Engine::Ref<Engine::Text>(&status);
    // Neither button gets a listener here; both are only handed to the tool.
    tool.CancelButton =
        Engine::Ref<Engine::Button>(&NeonButton(scene, "TuningCancelButton", &window.Rect(), Bottom, {-300, 120},
                                                {480, 130}, "COMMON_CLOSE", Palette::Cyan, false, 50));
    tool.ConfirmButton =
        Engine::Ref<Engine::Button>(&NeonButton(scene, "TuningApplyButton", &window.Rect(), Bottom, {300, 120},
                                                {480, 130}, "EDITOR_TUNE_APPLY", Palette::Magenta, true, 50));

    // What the panel tunes on the playfield: the flippers (left first), their ghosts, the side walls.
    std::vector<FlipperParent*> flippers = scene.FindObjectsOfType<FlipperParent>(true);
    // The search result is not taken to be in any useful order, so the flippers are sorted by x
    // and index 0 is the left one.
    std::sort(flippers.begin(), flippers.end(), [](const FlipperParent* a, const FlipperParent* b) {
        return a->GetTransform().Position().x < b->GetTransform().Position().x;
    });
    // At most two sides are filled; with fewer flippers the remaining references stay empty.
    for (std::size_t side = 0; side < 2 && side < flippers.size(); ++side) {
        tool.Flippers[side] = Engine::Ref<FlipperParent>(flippers[side]);
        for (GhostFlipper* ghost : scene.FindObjectsOfType<GhostFlipper>(true)) {
            // Ghosts are matched by the flipper they refer to, not by position, so each lands at
            // the same index as its flipper.
            if (ghost->Flipper.Get() == flippers[side]) tool.GhostFlippers[side] = Engine::Ref<GhostFlipper>(ghost);
        }
    }
    if (const WallResizer* walls = scene.FindObjectOfType<WallResizer>(true)) {
        // The ceiling's colliders are collected along with those of the side walls. A wall that is
        // not set is skipped, and one made of several parts gives all its colliders.
        for (const auto& wall : {walls->LeftWall, walls->RightWall, walls->Ceiling}) {
            if (Engine::GameObject* o = wall.Get()) {
                for (Engine::Collider2D* collider : o->GetComponentsInChildren<Engine::Collider2D>(true))
                    tool.WallColliders.emplace_back(collider);
            }
        }
    }
}

}  // namespace

StageEditor& BuildStageEditor(Engine::Scene& scene, const StageEditorSetup& setup) {
    Engine::Scene::ConstructionScope construction(scene);
    const StageDesignData& layout = setup.Layout;

    // The saver's settings are filled in before the editor exists, because the editor reads the
    // layout's name, place and ceiling back through it.
    Engine::GameObject& saverObject = scene.CreateObject("StageDesignSaver");
    auto& saver = saverObject.AddComponent<StageDesignSaver>();
    saver.STAGE_EDIT_MODE = true;
    saver.BuilderTemplates = setup.Templates;
    // The same folder SaveLayout writes to, which builds it from ContentDir on its own; the two
    // have to stay in step.
    saver.SaveFileFolder = (setup.ContentDir / "stages").string();
    saver.BuildChapter = layout.Chapter;
    // Block and boss flag come from the setup, while chapter and stage number come from the
    // layout. StageEditor::Save reads the block, boss flag and chapter back from here.
    saver.BuildStageBlock = setup.Block;
    saver.BuildStageNumber = layout.StageNumber;
    saver.BuildStageIsBossStage = setup.Boss;
    saver.CeilingHeight = layout.CeilingHeight;
    saver.Memo = layout.Memo;

    Engine::Canvas& canvas = Engine::Canvas::Create(scene, "EditorCanvas", 40);
    canvas.MatchWidthOrHeight = 0.5f;
    Engine::RectTransform& board = Stretch(scene, "EditorBoard", &canvas.Rect());
    // The board takes the presses the toolbar and the palette leave; it draws nothing.
    auto& boardImage = board.Owner().AddComponent<Engine::Image>();
    boardImage.Tint = Engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    // The editor sits on the same object as the transparent image, so presses that land on the
    // image reach its pointer handlers.
    auto& editor = board.Owner().AddComponent<StageEditor>();
    editor.Saver = Engine::Ref<StageDesignSaver>(&saver);
    editor.Base = layout;
    // Has to be set before BuildPalette, which makes one button for each entry found at that
    // moment.
    editor.Palette = StageEditor::PaletteOf(setup.Templates.get());
    // Only the folder and the opened name are needed here; the other fields are taken from the
    // saver at each save.
    editor.Target.ContentDir = setup.ContentDir;
    editor.Target.Editing = setup.Editing;

    Engine::Image& frame = Box(scene, "SelectionFrame", &canvas.Rect(), BottomLeft, {}, {10, 10},
                               Engine::UISprite::Rounded(12), WithAlpha(Palette::Gold, 0.3f));
    // The frame covers the selected piece, so if it took presses the piece could not be gripped
    // and dragged.
    frame.RaycastTarget = false;
    editor.SelectionFrame = Engine::Ref<Engine::Image>(&frame);

    BuildToolbar(scene, &canvas.Rect(), editor);
    BuildPalette(scene, &canvas.Rect(), editor);
    Engine::GameObject* tune = nullptr;
    for (Engine::Button* button : scene.FindObjectsOfType<Engine::Button>(true)) {
        // The name has to match the one in the toolbar's tool list; without a match the editor
        // comes up with no tuning panel.
        if (button->Owner().Name() == "TuneButton") tune = &button->Owner();
    }
    // The object was found through its Button, so the component is there to be dereferenced.
    if (tune) BuildTuningPanel(scene, &canvas.Rect(), *tune->GetComponent<Engine::Button>());
    return editor;
}

}  // namespace Quorvel
