/*
 * Defines the `play` subcommand and carries it out: checks the options, picks the data directory,
 * then either hands over to the journey script or sets up and runs the application. AddPlayCommand
 * only stores the action, and RunPlay does the work when that action is called. Its order matters,
 * since the content and data directories must be in place before the stage lookup and the settings
 * read that use them. With --stage, a StageOpener system is added that starts the chosen layout
 * once the main scene is up. Refused options return 2, a failed start returns 1, and otherwise the
 * script's or the application's own result is returned.
 */
#include <cstdio>
#include <iostream>

#include "app/CommandChecks.h"
#include "app/Commands.h"
#include "app/EngineSetup.h"
#include "app/GameAssembly.h"
#include "app/ShowcaseScene.h"
#include "content/ContentDirectory.h"
#include "content/ContentErrors.h"
#include "data/GameSettings.h"
#include "events/UIFlowMessage.h"
#include "framework/LoadingManager.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/host/Application.h"
#include "platform/host/ContentPaths.h"
#include "platform/net/NetworkReachability.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/UIFlow.h"
#include "platform/ui/UISystem.h"
#include "play/PlayManager.h"
#include "play/PlayManagerState.h"
#include "play/StageManager.h"
#include "stage/ChapterLibraryFormat.h"
#include "stage/TestManager.h"

namespace Quorvel::App {
namespace {

// Accepts "720x1480" or "720X1480" with each side from 16 to 16384. `w` and `h` are written only
// on success.
bool ParseWindow(const std::string& text, int& w, int& h) {
    int a = 0, b = 0;
    char x = 0, extra = 0;
    // The fourth conversion is there to catch trailing text: "720x1480" converts three items,
    // "720x1480p" four and "720x" two, and only three passes.
    if (std::sscanf(text.c_str(), "%d%c%d%c", &a, &x, &b, &extra) != 3 || (x != 'x' && x != 'X')) return false;
    if (a < 16 || b < 16 || a > 16384 || b > 16384) return false;
    w = a;
    h = b;
    return true;
}

/// Opens one stage layout as soon as the main scene is up: the stage tester's test stage is switched on with
/// that layout and a run of its chapter starts as the lobby's start button would start one.
class StageOpener : public Engine::EngineSystem {
public:
    explicit StageOpener(std::string stage) : stage(std::move(stage)) {}

    // Runs each frame as a small state machine: wait for the scene, ask for the run, then make
    // sure it was set up. If the scene comes up on frame 1, the request goes out on frame 3 and
    // the check is made on frame 5.
    void OnAfterUpdate(Engine::Runtime& rt) override {
        if (done) return;
        // Frames before the main scene and its PlayManager exist are not counted, so a slow load
        // does not use up the settling time.
        if (rt.Scenes().ActiveSceneName() != LoadingManager::MainSceneName || !PlayManager::HasInstance()) return;
        // A couple of frames for the main scene's views to settle, as a player's first tap would.
        if (++framesInScene < 3) return;
        // A value of 0 or more means the run has been asked for; -1 means it has not.
        if (setupsBefore >= 0) {
            // Two frames, as the lobby's start gives the flow graph.
            if (++framesSinceStart < 2) return;
            // The UI flow graph sets the run up when it opens the play view; without it, set up directly.
            if (PlayManager::State().SetupCount == setupsBefore) PlayManager::Instance()->Setup();
            done = true;
            return;
        }
        const ChapterStageDataLibrary* library = StageManager::ChapterLibrary();
        const auto place = library ? TestManager::FindStage(*library, stage) : std::nullopt;
        if (!place) {
            // Setting `done` makes this a single message; otherwise the lookup would fail and log
            // again every frame.
            Engine::Log::Error("Play", "stage {} cannot be opened: no chapter lists it", stage);
            done = true;
            return;
        }
        // The layout and the chapter are chosen before the start message goes out, so that the run
        // it starts finds both in place.
        TestManager::Ensure(rt.GetScene()).UseTestStage(place->Layout);
        StageManager::UpdateStartChapter(place->Chapter->Chapter);
        // The count is read before the message is sent, so a setup that happens during Send is
        // also noticed.
        setupsBefore = PlayManager::State().SetupCount;
        Engine::UIFlow::Send(std::string(UIFlowMessage::StartGameFromLobby));
    }

private:
    std::string stage;
    int framesInScene = 0;
    int setupsBefore = -1;
    int framesSinceStart = 0;
    bool done = false;
};

// Looks the stage up in the library under the current content root, so RunPlay calls it after
// --content has been applied. This turns a mistyped name into a refused option before the
// application is created; StageOpener looks it up again in the running game.
bool StageIsListed(const std::string& stage) {
    ContentErrors errors;
    const ChapterStageDataLibrary library = LoadChapterLibrary(std::filesystem::path(ContentDirectory::Root()), errors);
    return TestManager::FindStage(library, stage).has_value();
}

}  // namespace

CLI::App* AddPlayCommand(CLI::App& app, PlayOptions& o, CommandAction& run) {
    CLI::App* play = app.add_subcommand("play", "Play the game (the default command)");
    play->add_option("--data-dir", o.dataDir,
                     "Directory for save files and settings (with --stage, --script or --showcase: a fresh temporary "
                     "one unless given)");
    play->add_option("--seed", o.seed, "Seed of the random generator");
    play->add_option("--window", o.window, "Window size in pixels, WxH (default 720x1480, fitted to the display)");
    play->add_option("--lang", o.lang, "Language of the texts (en, ko)");
    play->add_flag("--mute", o.mute, "Start with sound and music muted");
    play->add_flag("--headless", o.headless, "Run without a window on the virtual clock");
    play->add_option("--frames", o.frames, "Exit after this many frames")->check(CLI::PositiveNumber);
    play->add_option("--screenshot", o.screenshot, "Write the last frame as PNG to this path");
    play->add_option("--content", o.content, "Directory of the game's content");
    play->add_flag("--showcase", o.showcase, "Show the engine showcase scene instead of the game");
    play->add_option("--stage", o.stage,
                     "Open this stage layout directly (asset name without extension, e.g. ST_2_1_07) with a fresh "
                     "run's rules; after its clear the same layout is played again");
    play->add_option("--script", o.script,
                     "Run this journey script headless: taps on visible controls by their labels, keys, frames "
                     "(see README); exits non-zero at the first failing step");
    // Parsing only stores the action in `run`. Both lambdas hold references, so `o` and `run` must
    // outlive the parse, and `o` must still exist when the action is called.
    play->callback([&o, &run] { run = [&o] { return RunPlay(o); }; });
    return play;
}

int RunPlay(const PlayOptions& o) {
    // Developer runs play on a scratch data directory unless one is given, so
    // they never change the player's own saves.
    std::optional<ScratchDataDirectory> scratch;
    // An explicit --data-dir wins even for developer runs. `scratch` is declared before the
    // application and so is destroyed after it, which keeps the directory object alive for the
    // whole run.
    if (o.dataDir.empty() && (!o.stage.empty() || !o.script.empty() || o.showcase)) scratch.emplace();
    const std::string dataDir = scratch ? scratch->Path().string() : o.dataDir;
    if (!o.content.empty()) {
        // Both directories are checked before the script branch, so a journey gets the same
        // refusals as a normal run.
        if (const auto problem = ContentDirectoryProblem(o.content)) {
            std::cerr << "play: --content " << o.content << " " << *problem << "\n";
            return 2;
        }
    }
    if (!dataDir.empty()) {
        if (const auto problem = DataDirectoryProblem(dataDir)) {
            std::cerr << "play: --data-dir " << dataDir << " " << *problem << "\n";
            return 2;
        }
    }
    if (!o.script.empty()) {
        // A copy is needed because `o` is const: the journey must receive the scratch path chosen
        // above, not the empty option. `scratch` stays alive until RunJourneyScript returns.
        PlayOptions journey = o;
        journey.dataDir = dataDir;
        return RunJourneyScript(journey);
    }
    Engine::ApplicationOptions ao;
    // An empty --window leaves the default size in ApplicationOptions untouched.
    if (!o.window.empty() && !ParseWindow(o.window, ao.width, ao.height)) {
        std::cerr << "play: --window \"" << o.window << "\" is not WIDTHxHEIGHT (for example 720x1480)\n";
        return 2;
    }
    if (!o.content.empty()) Engine::SetContentDirectory(o.content);
    // This must come before Path() and the VSync setting are read below, or they would be taken
    // from the default location. The default settings store is reset after the override for the
    // same reason.
    if (!dataDir.empty()) {
        Engine::DataDirectory::SetOverride(dataDir);
        Engine::SettingsStore::ResetDefault();
    }
    const std::filesystem::path data = Engine::DataDirectory::Path();
    // Only the default directory is left to check here; a given or scratch one went through the
    // same test above.
    if (!scratch && o.dataDir.empty()) {
        if (const auto problem = DataDirectoryProblem(data)) {
            std::cerr << "play: the data directory " << data.string() << " " << *problem << "\n";
            return 2;
        }
    }
    // Done before the application exists, so the game has no write of its own under way whose
    // temporary file could be removed.
    if (const int orphans = Engine::AtomicFile::RemoveOrphans(data); orphans > 0) {
        Engine::Log::Info("Storage", "removed {} unfinished temporary file(s) of an interrupted write", orphans);
    }
    if (!o.stage.empty() && !StageIsListed(o.stage)) {
        std::cerr << "play: --stage " << o.stage << " is not a stage layout listed by the chapter library ("
                  << ContentDirectory::PathOf("chapters/library.json") << ")\n";
        return 2;
    }
    ao.headless = o.headless;
    // Headless runs are for tests, tools and screenshots: they stay off the network.
    if (o.headless) Engine::Reachability::SetOverride(Engine::NetworkReachability::NotReachable);
    ao.frames = o.frames;
    ao.screenshotPath = o.screenshot;
    ao.seed = o.seed;
    ao.letterbox = true;
    // The setting is read from the data directory chosen above, so a scratch run does not use the
    // player's own choice.
    ao.vsync = GameSettings::Get(GameSettings::VSync) != 0;
    Engine::Application app(ao);
    InstallEngineSystems(app, EngineSetupOptions{.nullAudio = o.headless});
    InstallGame(app);
    // The name is captured by copy because the factory is kept by the application and called
    // later. It is added before Initialize, along with the engine and game setup.
    if (!o.stage.empty())
        app.AddSystemFactory([stage = o.stage](Engine::Runtime& rt) { rt.AddSystem<StageOpener>(stage); });
    if (!app.Initialize()) {
        std::cerr << "play: could not start (see the log above)\n";
        return 1;
    }
    AttachEngineSystems(app);
    if (!o.lang.empty()) {
        if (o.lang != "en" && o.lang != "ko") {
            std::cerr << "play: --lang \"" << o.lang << "\" is not a language of the game (en, ko)\n";
            return 2;
        }
        // The language is set before the showcase or the game is built, so that neither starts in
        // another one. Without a UI system there is nothing to set and the option has no effect.
        if (Engine::UISystem* ui = Engine::UISystem::Of(app.GetRuntime())) ui->Locale().SetLanguage(o.lang);
    }
    if (o.showcase)
        BuildShowcaseScene(app.GetRuntime());
    else
        BootGame(app.GetRuntime());
    return app.Run();
}

}  // namespace Quorvel::App
