// The stage editor on the booted game, driven through its buttons and the
// board: pieces placed from the palette, dragged, undone, saved into a copy of
// the content, then played by the bot; and a layout the content check refuses.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Bot.h"
#include "app/GameHarness.h"
#include "app/StageEditorOpener.h"
#include "editor/StageEditor.h"
#include "enemies/EnemyController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/host/ContentPaths.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"
#include "play/StageManager.h"
#include "stage/ContentCheck.h"
#include "stage/StageDesignSaver.h"

using namespace Quorvel;
namespace fs = std::filesystem;

namespace {

/// A copy of the game's content the editor may write into; the content root points at it while it lives.
class ContentCopy {
public:
    ContentCopy() {
        original = Engine::ContentDirectory();
        Path = App::GameHarness::FreshDataDirectory() / "content";
        fs::create_directories(Path);
        for (const auto& entry : fs::directory_iterator(original)) {
            const std::string name = entry.path().filename().string();
            // What the editor reads or writes is copied; the rest (fonts, sounds) is only read.
            if (name == "chapters" || name == "stages" || name == "editor" || name == "balance")
                fs::copy(entry.path(), Path / name, fs::copy_options::recursive);
            else
                fs::create_symlink(entry.path(), Path / name);
        }
        Engine::SetContentDirectory(Path);
    }
    ~ContentCopy() {
        Engine::SetContentDirectory({});
        std::error_code ec;
        fs::remove_all(Path.parent_path(), ec);
    }
    fs::path Path;

private:
    fs::path original;
};

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class EditorSession {
public:
    EditorSession(const StageEditRequest& request, const fs::path& content) : bot(game) {
        std::string error;
        auto edit = App::ResolveEdit(request, content, error);
        EXPECT_TRUE(edit.has_value()) << error;
        if (!edit || !bot.EnsurePlayView()) return;
        opener = &game.Runtime().AddSystem<App::StageEditorOpener>(*edit, content);
        game.RunUntil([this] { return opener->Opened(); }, 600);
        game.RunFrames(5);
    }
    StageEditor* Editor() const { return opener ? opener->Editor() : nullptr; }

    /// Taps the control named `name` where it shows on the screen.
    bool TapControl(const std::string& name) {
        for (Engine::Button* button : game.Runtime().GetScene().FindObjectsOfType<Engine::Button>()) {
            if (button->Owner().Name() != name) continue;
            const auto rect = Engine::UISystem::ScreenRectOf(*button->Owner().GetComponent<Engine::RectTransform>());
            if (!rect) return false;
            game.Tap(rect->Center());
            game.RunFrames(2);
            return true;
        }
        return false;
    }
    void TapWorld(Engine::Vec2 world) {
        game.Tap(StageEditor::WorldToScreen(world));
        game.RunFrames(2);
    }
    void DragWorld(Engine::Vec2 from, Engine::Vec2 to) {
        const Engine::Vec2 a = StageEditor::WorldToScreen(from);
        const Engine::Vec2 b = StageEditor::WorldToScreen(to);
        game.PointerDown(a);
        game.RunFrames(1);
        for (int i = 1; i <= 8; ++i) {
            game.PointerMove(a + (b - a) * (static_cast<float>(i) / 8.0f));
            game.RunFrames(1);
        }
        game.PointerUp(b);
        game.RunFrames(2);
    }
    std::string StatusText() const {
        const Engine::Text* status = Editor() ? Editor()->Status.Get() : nullptr;
        return status ? status->GetText() : "";
    }

    App::GameHarness game;
    App::Bot bot;
    App::StageEditorOpener* opener = nullptr;
};

Engine::Vec2 EnemyAt(const StageDesignSaver& saver) {
    const auto enemies = saver.Enemies();
    if (enemies.empty()) return {1e9f, 1e9f};
    return enemies.front()->GetComponentInChildren<EnemyController>(true)->GetTransform().Position().XY();
}

StageEditRequest NewStage(int number) {
    StageEditRequest request;
    request.Chapter = EChapter::Chapter1;
    request.Block = 0;
    request.StageNumber = number;
    return request;
}

}  // namespace

TEST(StageEditor, APlacedMovedUndoneAndSavedLayoutPassesTheCheckAndTheBotClearsIt) {
    ContentCopy content;
    const std::string name = "ST_1_0_20";
    {
        EditorSession session(NewStage(20), content.Path);
        StageEditor* editor = session.Editor();
        ASSERT_NE(editor, nullptr);
        StageDesignSaver& saver = *editor->Saver.Get();
        EXPECT_TRUE(saver.Gimmicks().empty());
        EXPECT_TRUE(saver.Enemies().empty());

        ASSERT_TRUE(session.TapControl("Slope45"));
        session.TapWorld({-3.1f, 2.9f});
        ASSERT_EQ(saver.Gimmicks().size(), 1u);
        // Snapped to the half-unit grid.
        EXPECT_EQ(saver.Gimmicks().front()->GetTransform().Position().XY(), (Engine::Vec2{-3.0f, 3.0f}));

        ASSERT_TRUE(session.TapControl("Enemy_1"));
        session.TapWorld({1.0f, 8.0f});
        ASSERT_EQ(saver.Enemies().size(), 1u);
        EXPECT_EQ(EnemyAt(saver), (Engine::Vec2{1.0f, 8.0f}));

        session.DragWorld({1.0f, 8.0f}, {3.0f, 6.0f});
        EXPECT_EQ(EnemyAt(saver), (Engine::Vec2{3.0f, 6.0f}));
        ASSERT_TRUE(session.TapControl("UndoButton"));
        EXPECT_EQ(EnemyAt(saver), (Engine::Vec2{1.0f, 8.0f}));
        ASSERT_EQ(saver.Gimmicks().size(), 1u);
        // Redo and undo again walk the same states.
        ASSERT_TRUE(session.TapControl("RedoButton"));
        EXPECT_EQ(EnemyAt(saver), (Engine::Vec2{3.0f, 6.0f}));
        ASSERT_TRUE(session.TapControl("UndoButton"));

        ASSERT_TRUE(session.TapControl("SaveButton"));
        EXPECT_NE(session.StatusText().find(name), std::string::npos) << session.StatusText();
        EXPECT_FALSE(editor->History().Modified());
    }
    ASSERT_TRUE(fs::exists(content.Path / "stages" / (name + ".asset")));
    EXPECT_NE(ReadAll(content.Path / "chapters" / "CH_1.asset").find(name), std::string::npos);
    const ContentCheckReport report = CheckContent(content.Path);
    EXPECT_TRUE(report.Errors.Empty()) << (report.Errors.Empty() ? "" : report.Errors.Errors().front().ToString());

    // A fresh game reads the chapters again, as a new program would.
    StageManager::SetChapterLibrary(nullptr);
    App::GameHarness game;
    App::Bot bot{game};
    const App::StageTryResult result = bot.PlayStage(name, 1, 60 * 60 * 4);
    EXPECT_TRUE(result.Cleared) << result.End;
}

TEST(StageEditor, ALayoutFailingTheContentCheckIsNotSavedAndTheOldFileStays) {
    ContentCopy content;
    const fs::path file = content.Path / "stages" / "ST_1_0_01.asset";
    const std::string before = ReadAll(file);
    StageEditRequest request;
    request.Stage = "ST_1_0_01";
    EditorSession session(request, content.Path);
    StageEditor* editor = session.Editor();
    ASSERT_NE(editor, nullptr);
    StageDesignSaver& saver = *editor->Saver.Get();
    ASSERT_FALSE(saver.Enemies().empty());
    // Without enemies the stage could never be cleared.
    while (!saver.Enemies().empty()) {
        editor->SelectAt(EnemyAt(saver));
        ASSERT_NE(editor->Selected(), nullptr);
        ASSERT_TRUE(session.TapControl("DeleteButton"));
    }
    ASSERT_TRUE(session.TapControl("SaveButton"));
    EXPECT_NE(session.StatusText().find("ListEnemySetups"), std::string::npos) << session.StatusText();
    EXPECT_TRUE(editor->History().Modified());
    EXPECT_EQ(ReadAll(file), before);
    // The same editor saves once the board is sound again.
    ASSERT_TRUE(session.TapControl("UndoButton"));
    EXPECT_FALSE(saver.Enemies().empty());
}
