// The stage editor on the booted game, driven through its buttons and the
// board: pieces placed from the palette, dragged, undone, saved into a copy of
// the content, then played by the bot; and a layout the content check refuses.

#include <gtest/gtest.h>

#include <filesystem>

#include "editor/EditorSession.h"
#include "editor/StageEditor.h"
#include "enemies/EnemyController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "play/StageManager.h"
#include "stage/ContentCheck.h"
#include "stage/EditorPopupTool.h"
#include "stage/StageDesignSaver.h"

using namespace Quorvel;
namespace fs = std::filesystem;

namespace {

using Testing::ContentCopy;
using Testing::EditorSession;
using Testing::ReadAll;

// Gives the position of the first listed enemy. An empty list gives a point far off the board
// instead of calling front() on nothing, so a comparison with a real position fails and the test
// goes on. The list is fetched anew on each call, so the result holds after a delete, an undo or a
// redo.
Engine::Vec2 EnemyAt(const StageDesignSaver& saver) {
    const auto enemies = saver.Enemies();
    if (enemies.empty()) return {1e9f, 1e9f};
    return enemies.front()->GetComponentInChildren<EnemyController>(true)->GetTransform().Position().XY();
}

// Asks for a stage by chapter, block and number and leaves Stage unset, unlike the tests that open
// an existing stage by name. Number 20 in block 0 of Chapter1 is saved as ST_1_0_20.
StageEditRequest NewStage(int number) {
    StageEditRequest request;
    request.Chapter = EChapter::Chapter1;
    request.Block = 0;
    request.StageNumber = number;
    return request;
}

}  // namespace

TEST(StageEditor, APlacedMovedUndoneAndSavedLayoutPassesTheCheckAndTheBotClearsIt) {
    // Declared outside the inner block because the folder must outlive the editor session: the
    // check and the bot read it afterwards.
    ContentCopy content;
    const std::string name = "ST_1_0_20";
    {
        EditorSession session(NewStage(20), content.Path);
        StageEditor* editor = session.Editor();
        ASSERT_NE(editor, nullptr) << session.Error;
        StageDesignSaver& saver = *editor->Saver.Get();
        EXPECT_TRUE(saver.Gimmicks().empty());
        EXPECT_TRUE(saver.Enemies().empty());

        ASSERT_TRUE(session.TapControl("Slope45"));
        // Both coordinates round to the nearest half: -3.1 is 6.2 halves below zero and becomes
        // -3.0, 2.9 is 5.8 halves and becomes 3.0.
        session.TapWorld({-3.1f, 2.9f});
        ASSERT_EQ(saver.Gimmicks().size(), 1u);
        // Snapped to the half-unit grid.
        EXPECT_EQ(saver.Gimmicks().front()->GetTransform().Position().XY(), (Engine::Vec2{-3.0f, 3.0f}));

        ASSERT_TRUE(session.TapControl("Enemy_1"));
        session.TapWorld({1.0f, 8.0f});
        ASSERT_EQ(saver.Enemies().size(), 1u);
        EXPECT_EQ(EnemyAt(saver), (Engine::Vec2{1.0f, 8.0f}));

        // The drag has to begin on the enemy, since a drag that begins on empty board moves the
        // view. Both ends lie on the grid, so the positions can be compared exactly.
        session.DragWorld({1.0f, 8.0f}, {3.0f, 6.0f});
        EXPECT_EQ(EnemyAt(saver), (Engine::Vec2{3.0f, 6.0f}));
        // One undo takes back the whole drag and nothing before it: the enemy returns to where it
        // was placed and the slope stays.
        ASSERT_TRUE(session.TapControl("UndoButton"));
        EXPECT_EQ(EnemyAt(saver), (Engine::Vec2{1.0f, 8.0f}));
        ASSERT_EQ(saver.Gimmicks().size(), 1u);
        // Redo and undo again walk the same states.
        ASSERT_TRUE(session.TapControl("RedoButton"));
        EXPECT_EQ(EnemyAt(saver), (Engine::Vec2{3.0f, 6.0f}));
        // Leaves the enemy at (1, 8), and that is the layout the save below writes.
        ASSERT_TRUE(session.TapControl("UndoButton"));

        ASSERT_TRUE(session.TapControl("SaveButton"));
        EXPECT_NE(session.StatusText().find(name), std::string::npos) << session.StatusText();
        // A successful save clears the modified state, while a refused one leaves it set, as the
        // next test shows.
        EXPECT_FALSE(editor->History().Modified());
    }
    ASSERT_TRUE(fs::exists(content.Path / "stages" / (name + ".asset")));
    // Saving touches two files: the stage gets its own asset, and the chapter's asset must name it
    // too.
    EXPECT_NE(ReadAll(content.Path / "chapters" / "CH_1.asset").find(name), std::string::npos);
    const ContentCheckReport report = CheckContent(content.Path);
    EXPECT_TRUE(report.Errors.Empty()) << (report.Errors.Empty() ? "" : report.Errors.Errors().front().ToString());

    // A fresh game (a new runtime, a new state) reads the chapters again, as a new program would.
    App::GameHarness game;
    App::Bot bot{game};
    const App::StageTryResult result = bot.PlayStage(name, 1, 60 * 60 * 4);
    EXPECT_TRUE(result.Cleared) << result.End;
}

TEST(StageEditor, ALayoutFailingTheContentCheckIsNotSavedAndTheOldFileStays) {
    ContentCopy content;
    const fs::path file = content.Path / "stages" / "ST_1_0_01.asset";
    // The whole text is kept, so the comparison after the refused save catches even a partial
    // rewrite.
    const std::string before = ReadAll(file);
    StageEditRequest request;
    request.Stage = "ST_1_0_01";
    EditorSession session(request, content.Path);
    StageEditor* editor = session.Editor();
    ASSERT_NE(editor, nullptr) << session.Error;
    StageDesignSaver& saver = *editor->Saver.Get();
    ASSERT_FALSE(saver.Enemies().empty());
    // A drag on the empty board moves the view, never a piece, and stops a little above the ceiling.
    session.DragWorld({-1.0f, 1.0f}, {-1.0f, -9.0f});
    EXPECT_GT(StageEditor::ViewOffset(), 0.0f);
    // The drag covers 10 units, yet the offset must stop at the headroom; the small margin only
    // absorbs float rounding.
    EXPECT_LE(StageEditor::ViewOffset(), editor->ViewHeadroom + 1e-3f);
    EXPECT_FALSE(editor->History().Modified());
    // Without enemies the stage could never be cleared.
    while (!saver.Enemies().empty()) {
        // Each pass selects the enemy that is now first and deletes it. The ASSERTs leave the test
        // when a selection or tap fails, which keeps the loop from running forever.
        editor->SelectAt(EnemyAt(saver));
        ASSERT_NE(editor->Selected(), nullptr);
        ASSERT_TRUE(session.TapControl("DeleteButton"));
    }
    ASSERT_TRUE(session.TapControl("SaveButton"));
    EXPECT_NE(session.StatusText().find("ListEnemySetups"), std::string::npos) << session.StatusText();
    // The refused edits still count as unsaved work.
    EXPECT_TRUE(editor->History().Modified());
    EXPECT_EQ(ReadAll(file), before);
    // The same editor saves once the board is sound again.
    ASSERT_TRUE(session.TapControl("UndoButton"));
    // One undo brings back the last deleted enemy, which is enough for the list not to be empty.
    EXPECT_FALSE(saver.Enemies().empty());
}

TEST(StageEditor, TheTuningPanelRefusesAValueThatIsNotANumberAndAppliesANumber) {
    ContentCopy content;
    StageEditRequest request;
    request.Stage = "ST_1_0_01";
    EditorSession session(request, content.Path);
    ASSERT_NE(session.Editor(), nullptr) << session.Error;
    EditorPopupTool* tool = session.game.Runtime().GetScene().FindObjectOfType<EditorPopupTool>();
    ASSERT_NE(tool, nullptr);
    const std::optional<float> angle = tool->CurrentValue("FlipperAngle");
    ASSERT_TRUE(angle.has_value());
    ASSERT_TRUE(session.TapControl("TuneButton"));

    const auto statusText = [&] { return tool->Status ? tool->Status->GetText() : std::string(); };
    // Each text fails in its own way: "4o" starts with a digit that a lenient parser would accept
    // as 4, "1e999" is beyond the float range, "nan" is a word many parsers accept, and the blank
    // holds no digits.
    for (const char* typed : {"4o", "1e999", "nan", " "}) {
        ASSERT_TRUE(session.TapControl("FlipperAngleField"));
        session.Type(typed);
        ASSERT_TRUE(session.TapControl("TuningApplyButton"));
        EXPECT_EQ(tool->CurrentValue("FlipperAngle"), angle) << typed;
        tool->Clear();
    }
    ASSERT_TRUE(session.TapControl("FlipperAngleField"));
    // Typed again because the loop looked at the value only; here the message is read before Clear
    // is called.
    session.Type("4o");
    ASSERT_TRUE(session.TapControl("TuningApplyButton"));
    EXPECT_NE(statusText().find("is not a number"), std::string::npos) << statusText();

    tool->Clear();
    ASSERT_TRUE(session.TapControl("FlipperAngleField"));
    session.Type("45");
    ASSERT_TRUE(session.TapControl("TuningApplyButton"));
    // 45 is exact in a float, so equality needs no tolerance.
    EXPECT_EQ(tool->CurrentValue("FlipperAngle"), std::optional<float>(45.0f)) << statusText();
}
