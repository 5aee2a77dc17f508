// `quorvel autoplay`: the bot plays real runs headless on the virtual clock as
// fast as the machine allows and prints one JSON line per run on standard
// output; the game's log goes to standard error.

#include <atomic>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>

#include <unistd.h>

#include "app/Bot.h"
#include "app/Commands.h"
#include "app/GameHarness.h"
#include "framework/EnumNames.h"

namespace Quorvel::App {

namespace {

struct AutoplayOptions {
    int chapter = 0;
    int runs = 1;
    std::uint64_t seed = 1;
    int maxFrames = 60 * 60 * 20;
    std::string dataDir;
};

/// A data directory for all runs of one command, removed at the end unless the caller gave it.
class RunDirectory {
public:
    explicit RunDirectory(const std::string& given) {
        if (!given.empty()) {
            path = given;
            std::error_code ec;
            std::filesystem::create_directories(path, ec);
            return;
        }
        std::error_code ec;
        const auto base = std::filesystem::temp_directory_path(ec);
        for (int attempt = 0; attempt < 1000; ++attempt) {
            auto dir = base / ("quorvel-autoplay-" + std::to_string(::getpid()) + "-" + std::to_string(attempt));
            if (std::filesystem::create_directories(dir, ec)) {
                path = dir;
                owned = true;
                return;
            }
        }
        path = base / "quorvel-autoplay";
        std::filesystem::create_directories(path, ec);
        owned = true;
    }
    ~RunDirectory() {
        if (!owned) return;
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;

private:
    bool owned = false;
};

int RunAutoplay(const AutoplayOptions& o) {
    const auto chapter = EnumFromInt<EChapter>(o.chapter);
    if (!chapter) {
        std::cerr << "autoplay: --chapter " << o.chapter << " is not a chapter of the game\n";
        return 2;
    }
    RunDirectory dir(o.dataDir);
    for (int run = 0; run < o.runs; ++run) {
        GameHarnessOptions ho;
        ho.seed = o.seed + static_cast<std::uint64_t>(run);
        ho.dataDir = dir.path;
        GameHarness harness(ho);
        Bot bot(harness);
        const BotRunResult result = bot.PlayRun(*chapter, ho.seed, o.maxFrames);
        std::cout << result.ToJson() << std::endl;
    }
    return 0;
}

}  // namespace

void AddAutoplayCommand(CLI::App& app, CommandAction& run) {
    auto options = std::make_shared<AutoplayOptions>();
    CLI::App* cmd = app.add_subcommand("autoplay", "Let the bot play runs headless and print a JSON summary per run");
    cmd->add_option("--chapter", options->chapter, "Chapter to play (0 is the tutorial)")->check(CLI::Range(0, 6));
    cmd->add_option("--runs", options->runs, "Number of runs")->check(CLI::PositiveNumber);
    cmd->add_option("--seed", options->seed, "Seed of the first run; each further run adds one");
    cmd->add_option("--max-frames", options->maxFrames, "Frames after which a run is stopped")
        ->check(CLI::PositiveNumber);
    cmd->add_option("--data-dir", options->dataDir, "Directory for save files (default: a fresh temporary one)");
    cmd->callback([&run, options] { run = [options] { return RunAutoplay(*options); }; });
}

}  // namespace Quorvel::App
