/*
 * Registers the stage editor's command and runs it. Parsing fills a shared option block and stores
 * an action in run; that action later checks the directories, builds a request, resolves it to a
 * layout and only then starts the application. The directories are set first because the later
 * steps work from them. The action gives 2 for input that cannot be used, 1 when the application
 * does not start, and otherwise what the run returns.
 */
#include <iostream>
#include <memory>

#include "app/CommandChecks.h"
#include "app/Commands.h"
#include "app/EngineSetup.h"
#include "app/GameAssembly.h"
#include "app/StageEditorOpener.h"
#include "editor/StageEditRequest.h"
#include "platform/core/Runtime.h"
#include "platform/host/Application.h"
#include "platform/host/ContentPaths.h"
#include "platform/net/NetworkReachability.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/SettingsStore.h"

namespace Quorvel::App {

namespace {

struct EditOptions {
    // With --new this holds the stage number as typed, not an asset name; the parser's callback
    // turns it into stageNumber.
    std::string stage;
    bool isNew = false;
    int chapter = 1;
    int block = 0;
    int stageNumber = 0;
    bool boss = false;
    std::string content;
    std::string dataDir;
    bool headless = false;
    int frames = 0;
    std::string screenshot;
};

int RunEdit(const EditOptions& o) {
    if (!o.content.empty()) {
        if (const auto problem = ContentDirectoryProblem(o.content)) {
            std::cerr << "edit: --content " << o.content << " " << *problem << "\n";
            return 2;
        }
        Engine::SetContentDirectory(o.content);
    }
    // The editor's test plays keep their progress in a scratch directory unless one is given.
    std::optional<ScratchDataDirectory> scratch;
    // Declared before the application, scratch is destroyed after it, so its files last until the
    // run is over. If no directory could be made, its path is empty and the check below ends the
    // command.
    if (o.dataDir.empty()) scratch.emplace();
    const std::string dataDir = scratch ? scratch->Path().string() : o.dataDir;
    if (const auto problem = DataDirectoryProblem(dataDir)) {
        std::cerr << "edit: --data-dir " << dataDir << " " << *problem << "\n";
        return 2;
    }
    Engine::DataDirectory::SetOverride(dataDir);
    Engine::SettingsStore::ResetDefault();
    StageEditRequest request;
    if (o.isNew) {
        // The range is tested before the cast to EChapter, and only for a new layout. Block and
        // stage number go on as given to ResolveEdit, which can refuse the request with an error
        // text.
        if (o.chapter < 0 || o.chapter > 6) {
            std::cerr << "edit: --chapter " << o.chapter << " is not a chapter (0 to 6)\n";
            return 2;
        }
        request.Chapter = static_cast<EChapter>(o.chapter);
        request.Block = o.block;
        request.StageNumber = o.stageNumber;
        request.Boss = o.boss;
    } else if (o.stage.empty()) {
        std::cerr << "edit: name a layout with --stage NAME, or make one with --new --chapter C --block B "
                     "--stage N [--boss]\n";
        return 2;
    } else {
        request.Stage = o.stage;
    }
    // Asked of the engine rather than taken from o.content, which is empty when no --content was
    // given.
    const std::filesystem::path contentDir = Engine::ContentDirectory();
    std::string error;
    std::optional<ResolvedEdit> edit = ResolveEdit(request, contentDir, error);
    if (!edit) {
        std::cerr << "edit: " << error << "\n";
        return 2;
    }
    Engine::ApplicationOptions ao;
    ao.width = 720;
    ao.height = 1480;
    ao.headless = o.headless;
    ao.frames = o.frames;
    ao.screenshotPath = o.screenshot;
    Engine::Reachability::SetOverride(Engine::NetworkReachability::NotReachable);
    Engine::Application app(ao);
    InstallEngineSystems(app, EngineSetupOptions{.nullAudio = o.headless});
    // The factory holds its own copies of the resolved edit and the directory, so it does not
    // depend on this function's locals. It has to be added before Initialize.
    app.AddSystemFactory(
        [edit = *edit, contentDir](Engine::Runtime& rt) { rt.AddSystem<StageEditorOpener>(edit, contentDir); });
    if (!app.Initialize()) {
        std::cerr << "edit: could not start (see the log above)\n";
        return 1;
    }
    AttachEngineSystems(app);
    BootGame(app.GetRuntime());
    return app.Run();
}

}  // namespace

void AddEditCommand(CLI::App& app, CommandAction& run) {
    // The options live as long as the parser's callback that holds them.
    auto options = std::make_shared<EditOptions>();
    EditOptions& o = *options;
    CLI::App* edit = app.add_subcommand("edit", "Open the stage editor (a developer tool)");
    edit->add_option("--stage", o.stage,
                     "The layout to edit (asset name, e.g. ST_2_1_07); with --new, the new layout's stage number");
    edit->add_flag("--new", o.isNew, "Make a new layout at --chapter, --block and --stage (or --boss)");
    edit->add_option("--chapter", o.chapter, "Chapter of a new layout (0 to 6)");
    edit->add_option("--block", o.block, "Block of a new layout");
    edit->add_flag("--boss", o.boss, "The new layout is its block's boss stage");
    edit->add_option("--content", o.content, "Directory of the game's content (saves go there)");
    edit->add_option("--data-dir", o.dataDir, "Directory for save files and settings");
    edit->add_flag("--headless", o.headless, "Run without a window on the virtual clock");
    edit->add_option("--frames", o.frames, "Exit after this many frames")->check(CLI::PositiveNumber);
    edit->add_option("--screenshot", o.screenshot, "Write the last frame as PNG to this path");
    // run is captured by reference, so the caller's variable must outlive parsing. The stored
    // action takes its own share of the option block and can still run when the parser is gone.
    edit->callback([&run, options] {
        if (options->isNew) {
            // With --new, --stage is the number of the stage in its block.
            try {
                // Empty text gives 0, as when --boss is used without --stage, and "7" gives 7.
                // stoi throws both for text that does not start with a number and for one too
                // large for an int; either becomes -1.
                options->stageNumber = options->stage.empty() ? 0 : std::stoi(options->stage);
            } catch (const std::exception&) {
                options->stageNumber = -1;
            }
        }
        run = [options] { return RunEdit(*options); };
    });
}

}  // namespace Quorvel::App
