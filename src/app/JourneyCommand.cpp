// `quorvel play --headless --script FILE`: reads a journey script, then plays
// it through the journey driver on the virtual clock, one line per step.

#include <iostream>

#include "app/Commands.h"
#include "app/JourneyDriver.h"
#include "platform/host/ContentPaths.h"
#include "platform/storage/BoundedFile.h"
#include "platform/storage/DataDirectory.h"

namespace Quorvel::App {

namespace {

/// The options that do not mix with a script, named as the command line spells them; empty when none is set.
std::string ConflictingOption(const PlayOptions& o) {
    if (o.frames > 0) return "--frames";
    if (!o.screenshot.empty()) return "--screenshot (use a shot step)";
    if (!o.stage.empty()) return "--stage";
    if (o.showcase) return "--showcase";
    if (!o.window.empty()) return "--window (scripts play on the 720x1480 screen)";
    return {};
}

}  // namespace

int RunJourneyScript(const PlayOptions& o) {
    if (const std::string option = ConflictingOption(o); !option.empty()) {
        std::cerr << "play: --script does not combine with " << option << "\n";
        return 2;
    }
    if (!o.lang.empty() && o.lang != "en" && o.lang != "ko") {
        std::cerr << "play: --lang \"" << o.lang << "\" is not a language of the game (en, ko)\n";
        return 2;
    }
    std::string readError;
    const std::optional<std::string> text =
        Engine::BoundedFile::ReadText(o.script, Engine::BoundedFile::ScriptBytes, &readError);
    if (!text) {
        std::cerr << "play: the script \"" << o.script << "\" cannot be read: " << readError << "\n";
        return 2;
    }
    const JourneyScript script = ParseJourneyScript(*text);
    if (!script.Ok()) {
        for (const JourneyScriptError& e : script.Errors)
            std::cerr << o.script << ":" << e.Line << ": " << e.Message << "\n    " << e.Text << "\n";
        std::cerr << "play: the script \"" << o.script << "\" has " << script.Errors.size()
                  << " malformed line(s); nothing was run\n";
        return 2;
    }

    if (!o.content.empty()) Engine::SetContentDirectory(o.content);
    JourneyOptions options;
    // `play` gives a scratch directory when no --data-dir was given.
    options.DataDir = o.dataDir.empty() ? Engine::DataDirectory::Path() : std::filesystem::path(o.dataDir);
    options.Language = o.lang;
    options.Seed = o.seed;
    options.Offscreen = script.UsesShots();
    options.Out = &std::cout;
    JourneyDriver driver(options);
    const JourneyResult result = driver.Run(script);
    if (!result) {
        if (result.Line == 0)
            std::cerr << "play: " << o.script << " failed before its first step: " << result.Message << "\n";
        else
            std::cerr << "play: " << o.script << " failed at line " << result.Line << ": " << result.Message << "\n";
        return 1;
    }
    std::cout << "journey passed: " << result.StepsRun << " steps\n";
    return 0;
}

}  // namespace Quorvel::App
