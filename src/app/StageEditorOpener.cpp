/*
 * Turns an edit request into a layout to work on, then waits frame by frame until the stage editor
 * can be built over a running stage. ResolveEdit touches no scene: it fills a ResolvedEdit from
 * the chapter library or from the requested place. The opener keeps that result, and OnAfterUpdate
 * carries it through three steps: letting the scene settle, starting a run on the layout, building
 * the editor. The tester gets the layout before the start message goes out, so the run begins with
 * it in place.
 */
#include "app/StageEditorOpener.h"

#include <fmt/format.h>

#include <memory>

#include "content/ContentErrors.h"
#include "editor/StageEditor.h"
#include "editor/StageEditorView.h"
#include "events/UIFlowMessage.h"
#include "framework/LoadingManager.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/UIFlow.h"
#include "play/PlayManager.h"
#include "play/PlayManagerState.h"
#include "play/StageManager.h"
#include "stage/ChapterLibraryFormat.h"
#include "stage/StageBuilderTemplateLibrary.h"
#include "stage/StageDesignSaver.h"
#include "stage/TestManager.h"

namespace Quorvel::App {

namespace {

// A new layout's board is one screen high, like most of the game's stages.
constexpr float NewLayoutCeiling = 14.8f;

}  // namespace

std::optional<ResolvedEdit> ResolveEdit(const StageEditRequest& request, const std::filesystem::path& contentDir,
                                        std::string& error) {
    ContentErrors errors(false);
    const ChapterStageDataLibrary library = LoadChapterLibrary(contentDir, errors);
    ResolvedEdit edit;
    if (!request.IsNew()) {
        const std::optional<TestStagePlace> place = TestManager::FindStage(library, request.Stage);
        if (!place) {
            error = fmt::format("{} is not a stage layout listed by the chapter library ({})", request.Stage,
                                (contentDir / "chapters/library.json").string());
            return std::nullopt;
        }
        // The copy gives the edit its own layout, independent of the library, which is local to
        // this call.
        edit.Layout = *place->Layout;
        edit.Block = place->Block ? place->Block->BlockIndex : 0;
        edit.Boss = place->IsBossStage;
        edit.Editing = request.Stage;
        return edit;
    }
    const int chapter = static_cast<int>(request.Chapter);
    if (!library.GetChapter(request.Chapter)) {
        error = fmt::format("chapter {} is not in the chapter library", chapter);
        return std::nullopt;
    }
    // A boss request skips the stage number check because its name carries no number. The limit of
    // 99 keeps the padded stage number at two digits.
    if (request.Block < 0 || request.Block > 99 ||
        (!request.Boss && (request.StageNumber < 1 || request.StageNumber > 99))) {
        error = "--block must be 0 to 99 and --stage 1 to 99";
        return std::nullopt;
    }
    // Chapter value 3, block 2, stage 7 gives ST_3_2_07; the boss of that block gives ST_3_2_B.
    edit.Layout.Name = request.Boss ? fmt::format("ST_{}_{}_B", chapter, request.Block)
                                    : fmt::format("ST_{}_{}_{:02}", chapter, request.Block, request.StageNumber);
    std::error_code ec;
    // This looks for the file rather than a library entry, so a layout that was saved but that no
    // chapter lists still keeps its name.
    if (std::filesystem::exists(contentDir / "stages" / (edit.Layout.Name + ".asset"), ec)) {
        error = fmt::format("{} exists already; open it with --stage {}", edit.Layout.Name, edit.Layout.Name);
        return std::nullopt;
    }
    edit.Layout.Chapter = request.Chapter;
    edit.Layout.StageNumber = request.Boss ? 0 : request.StageNumber;
    edit.Layout.CeilingHeight = NewLayoutCeiling;
    edit.Block = request.Block;
    edit.Boss = request.Boss;
    // Editing stays empty here, which marks the layout as new.
    return edit;
}

StageEditor* StageEditorOpener::Editor() const {
    return editor.Get();
}

// Each call moves at most one step on. If the scene and the play manager are there from frame 1,
// the start is sent in frame 3 and the editor is built in frame 5.
void StageEditorOpener::OnAfterUpdate(Engine::Runtime& rt) {
    if (opened) return;
    if (rt.Scenes().ActiveSceneName() != LoadingManager::MainSceneName || !PlayManager::HasInstance()) return;
    if (++framesInScene < 3) return;
    // A setupsBefore of -1 means the start has not been sent yet.
    if (setupsBefore < 0) {
        TestManager& tester = TestManager::Ensure(rt.GetScene());
        tester.UseTestStage(std::make_shared<StageDesignData>(edit.Layout));
        // The board stays up however long the designer works and however often a test ball falls.
        tester.INFINITE_PLAYTIME = true;
        tester.INFINITE_BALL_RESPAWN = true;
        StageManager::UpdateStartChapter(edit.Layout.Chapter == EChapter::Chapter0 ? EChapter::Chapter1
                                                                                   : edit.Layout.Chapter);
        // The count is read before sending, so a setup that happens during the send already shows
        // as a change.
        setupsBefore = PlayManager::State().SetupCount;
        Engine::UIFlow::Send(std::string(UIFlowMessage::StartGameFromLobby));
        return;
    }
    if (++framesSinceStart < 2) return;
    // An unchanged count means the start led to no setup, so it is done directly: 4 before and 4
    // now calls Setup, 4 before and 5 now does not.
    if (PlayManager::State().SetupCount == setupsBefore) PlayManager::Instance()->Setup();

    StageEditorSetup setup;
    setup.ContentDir = contentDir;
    setup.Layout = edit.Layout;
    setup.Block = edit.Block;
    setup.Boss = edit.Boss;
    setup.Editing = edit.Editing;
    ContentErrors errors(false);
    const std::filesystem::path templates = contentDir / StageBuilderTemplateLibrary::File;
    setup.Templates = std::make_shared<StageBuilderTemplateLibrary>(
        StageBuilderTemplateLibrary::LoadFromFile(templates, StageBuilderTemplateLibrary::File, errors));
    // Template problems are only logged as warnings; the editor still opens.
    for (const auto& e : errors.Errors()) Engine::Log::Warning("StageEditor", "{}", e.ToString());
    StageEditor& built = BuildStageEditor(rt.GetScene(), setup);
    editor = Engine::Ref<StageEditor>(&built);
    // The run's ball waits off the board until the designer launches a test.
    if (StageDesignSaver* saver = built.Saver.Get()) saver->EndTest();
    opened = true;
    Engine::Log::Info("StageEditor", "editing {}", edit.Layout.Name);
}

}  // namespace Quorvel::App
