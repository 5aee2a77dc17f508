// `quorvel replay FILE`: plays a kept run back in a window (or `--headless`);
// `--verify` replays it headless and compares the final state fingerprint with
// the recorded one. Exit codes: 0 played (verify: the same end), 1 a different
// end or a playback that stopped early, 2 a file that cannot be used.

#include <fmt/format.h>

#include <iostream>
#include <memory>

#include "app/Commands.h"
#include "app/ReplayPlayback.h"
#include "content/ContentDirectory.h"
#include "framework/GameVersion.h"
#include "platform/host/ContentPaths.h"
#include "replay/ReplayLibrary.h"

namespace Quorvel::App {

namespace {

struct ReplayOptions {
    std::string file;
    bool headless = false;
    bool verify = false;
    std::string screenshot;
    std::string content;
};

int RunReplay(const ReplayOptions& o) {
    if (!o.content.empty()) Engine::SetContentDirectory(o.content);
    const ReplayLibrary::LoadResult loaded = ReplayLibrary::Load(o.file);
    if (!loaded.Record) {
        std::cerr << "replay: " << loaded.Error << "\n";
        return 2;
    }
    const ReplayRecord& record = *loaded.Record;
    // A replay of another version or other content plays on, but cannot be expected to end the same way.
    if (record.GameVersion != GameVersion())
        std::cerr << fmt::format("replay: {} was recorded by version {}; this is {}\n", o.file, record.GameVersion,
                                 GameVersion());
    const std::uint64_t content = ReplayLibrary::ContentFingerprint(ContentDirectory::Root());
    if (record.ContentFingerprint != content)
        std::cerr << fmt::format("replay: {} was recorded with other content ({:016x}; this game has {:016x})\n",
                                 o.file, record.ContentFingerprint, content);

    ReplayPlaybackOptions options;
    options.window = !o.headless && !o.verify;
    options.screenshot = o.screenshot;
    const ReplayPlaybackResult played = PlayBack(record, options);
    if (!played.Error.empty()) std::cerr << "replay: " << o.file << ": " << played.Error << "\n";
    if (!o.verify) {
        if (played.Finished) std::cout << fmt::format("replay: {} ended: {}\n", o.file, played.Outcome);
        return played.Finished ? 0 : 1;
    }
    if (played.Finished && played.Outcome == record.Outcome && played.Fingerprint == record.FinalFingerprint) {
        std::cout << fmt::format("replay: {} verified: {} with fingerprint {:016x}\n", o.file, played.Outcome,
                                 played.Fingerprint);
        return 0;
    }
    std::cerr << fmt::format("replay: {} differs: recorded {} ({:016x}), played back {} ({:016x})\n", o.file,
                             record.Outcome, record.FinalFingerprint,
                             played.Finished ? played.Outcome : std::string("no end"), played.Fingerprint);
    return 1;
}

}  // namespace

void AddReplayCommand(CLI::App& app, CommandAction& run) {
    // The options live as long as the parser's callbacks, which share them.
    auto options = std::make_shared<ReplayOptions>();
    ReplayOptions& o = *options;
    CLI::App* replay = app.add_subcommand("replay", "Play a kept run back (the replays folder of the data directory)");
    replay->add_option("file", o.file, "The replay file (.qvr)")->required();
    replay->add_flag("--headless", o.headless, "Play back without a window");
    replay->add_flag("--verify", o.verify,
                     "Play back headless and compare the final state with the recorded one; non-zero on a "
                     "difference");
    replay->add_option("--screenshot", o.screenshot, "Headless: write the last frame to this PNG file");
    replay->add_option("--content", o.content, "Directory of the game's content");
    replay->callback([&run, options] { run = [options] { return RunReplay(*options); }; });
}

}  // namespace Quorvel::App
