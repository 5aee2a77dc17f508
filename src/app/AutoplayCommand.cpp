// `quorvel autoplay`: the bot plays real runs headless on the virtual clock as
// fast as the machine allows and prints one JSON line per run on standard
// output; the game's log goes to standard error. With --stage it plays one
// stage layout through the stage tester instead, one try per line.

#include <atomic>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>

#include <unistd.h>

#include "app/Bot.h"
#include "app/CommandChecks.h"
#include "app/Commands.h"
#include "app/GameHarness.h"
#include "content/ContentDirectory.h"
#include "content/ContentErrors.h"
#include "stage/ChapterLibraryFormat.h"
#include "stage/TestManager.h"
#include "types/EnumNames.h"

namespace Quorvel::App {

namespace {

// The command's settings with their defaults. The three floats are negative until given, which
// Model() reads as "keep the model's own value"; their option checks start at 0, so a given value
// is not mistaken for an absent one. The default maxFrames is 72,000, or 20 minutes at 60 frames a
// second.
struct AutoplayOptions {
    int chapter = 0;
    int runs = 1;
    std::uint64_t seed = 1;
    int maxFrames = 60 * 60 * 20;
    std::string dataDir;
    std::string stage;
    int tries = 1;
    bool listStages = false;
    std::string shotDir;
    int shotEvery = 60;
    std::string model = "exact";
    float aimError = -1.0f;
    float reaction = -1.0f;
    float missedFlips = -1.0f;

    /// The bot model named by --model with any of its settings overridden.
    BotModel Model() const {
        // An unknown name falls back to the exact model, though the option's check admits just the
        // two known ones. An override of 0 counts: --model human --reaction 0 gives a human aim
        // with no delay.
        BotModel m = BotModel::Named(model).value_or(BotModel::Exact());
        if (aimError >= 0.0f) m.AimErrorDegrees = aimError;
        if (reaction >= 0.0f) m.ReactionSeconds = reaction;
        if (missedFlips >= 0.0f) m.MissedFlipRate = missedFlips;
        return m;
    }
};

/// Stage tries stop by themselves at the stage's end; this only bounds a try whose clock never starts.
constexpr int StageTryMaxFrames = 60 * 60 * 8;

/// A data directory for all runs of one command, removed at the end unless the caller gave it.
class RunDirectory {
public:
    // A given directory is created if need be and kept afterwards, because owned stays false.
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
            // create_directories returns true only when it made the directory, so one that already
            // exists, say from an earlier process with the same id, is passed over and the next
            // number is tried.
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
    // Runs after the last game of the command has closed. A failed removal lands in ec instead of
    // being thrown out of the destructor.
    ~RunDirectory() {
        if (!owned) return;
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;

private:
    bool owned = false;
};

// Reads the library straight from the content directory, so listing the stages or checking a stage
// name needs no running game.
ChapterStageDataLibrary LoadLibrary() {
    ContentErrors errors;
    return LoadChapterLibrary(std::filesystem::path(ContentDirectory::Root()), errors);
}

/// One line per layout the chapter library lists, in play order: name, chapter number, block index, boss flag.
int ListStages() {
    const ChapterStageDataLibrary library = LoadLibrary();
    for (const auto& chapter : library.ChapterStages) {
        if (!chapter) continue;
        for (const StageBlock& block : chapter->StageBlocks) {
            auto print = [&](const StageLayoutPtr& layout, bool boss) {
                if (layout)
                    std::cout << layout->Name << ' ' << static_cast<int>(chapter->Chapter) << ' ' << block.BlockIndex
                              << ' ' << (boss ? "boss" : "normal") << '\n';
            };
            // The normal layouts come first and the boss last, under the same block index; empty
            // slots print nothing.
            for (const StageLayoutPtr& layout : block.Stages) print(layout, false);
            print(block.BossStage, true);
        }
    }
    std::cout.flush();
    return 0;
}

// Plays one layout o.tries times. An unknown name returns 2 before any game starts; otherwise the
// result is 0 however the tries went, since their outcomes are in the printed lines. The library
// used for the check is released before the first try.
int RunStageTries(const AutoplayOptions& o) {
    {
        const ChapterStageDataLibrary library = LoadLibrary();
        if (!TestManager::FindStage(library, o.stage)) {
            std::cerr << "autoplay: --stage " << o.stage << " is not a stage layout listed by the chapter library ("
                      << ContentDirectory::PathOf("chapters/library.json") << ")\n";
            return 2;
        }
    }
    RunDirectory dir(o.dataDir);
    for (int attempt = 0; attempt < o.tries; ++attempt) {
        // Every try is a fresh game with a fresh save of its own.
        const std::filesystem::path tryDir = dir.path / ("try-" + std::to_string(attempt));
        std::error_code ec;
        // With a directory given by the caller, try-0 may still hold the save of an earlier
        // command, and a try must not start from it.
        std::filesystem::remove_all(tryDir, ec);
        std::filesystem::create_directories(tryDir, ec);
        GameHarnessOptions ho;
        // Seed 5 with three tries plays seeds 5, 6 and 7, so a single try can be repeated by its
        // printed seed.
        ho.seed = o.seed + static_cast<std::uint64_t>(attempt);
        ho.dataDir = tryDir;
        ho.offscreen = !o.shotDir.empty();
        StageTryResult result;
        {
            // The inner block closes the game before its directory is removed below. The bot works
            // on the harness, so it is declared after it and destroyed before it.
            GameHarness harness(ho);
            Bot bot(harness);
            bot.Model = o.Model();
            if (ho.offscreen) {
                std::filesystem::create_directories(o.shotDir, ec);
                bot.ShotDirectory = o.shotDir;
                bot.ShotEvery = o.shotEvery;
            }
            result = bot.PlayStage(o.stage, ho.seed, o.maxFrames);
        }
        std::filesystem::remove_all(tryDir, ec);
        // endl flushes, so a reader of the output gets each result as soon as its try ends.
        std::cout << result.ToJson() << std::endl;
    }
    return 0;
}

int RunAutoplay(const AutoplayOptions& o) {
    // Listing wins over --stage, and --stage wins over --chapter and --runs, which are then
    // ignored.
    if (o.listStages) return ListStages();
    if (!o.stage.empty()) return RunStageTries(o);
    const auto chapter = EnumFromInt<EChapter>(o.chapter);
    if (!chapter) {
        std::cerr << "autoplay: --chapter " << o.chapter << " is not a chapter of the game\n";
        return 2;
    }
    RunDirectory dir(o.dataDir);
    for (int run = 0; run < o.runs; ++run) {
        GameHarnessOptions ho;
        ho.seed = o.seed + static_cast<std::uint64_t>(run);
        // Unlike the stage tries, all runs share one directory: each run is a new game but finds
        // the saves the earlier runs left there.
        ho.dataDir = dir.path;
        GameHarness harness(ho);
        Bot bot(harness);
        bot.Model = o.Model();
        const BotRunResult result = bot.PlayRun(*chapter, ho.seed, o.maxFrames);
        std::cout << result.ToJson() << std::endl;
    }
    return 0;
}

}  // namespace

void AddAutoplayCommand(CLI::App& app, CommandAction& run) {
    // Shared because the parser writes into these fields, and the action reads them, after this
    // function has returned; the callback and then the action keep them alive.
    auto options = std::make_shared<AutoplayOptions>();
    CLI::App* cmd = app.add_subcommand("autoplay", "Let the bot play runs headless and print a JSON summary per run");
    cmd->footer(
        "With --stage NAME the bot plays that one layout (its asset name, e.g. ST_2_1_07) through the stage "
        "tester, --tries times, and prints per try: stage, chapter, seed, cleared, seconds_used (stage clock), "
        "time_limit, end (cleared, game_over, time_out, max_frames), frames, wall_seconds, ball_at (where the ball was "
        "last seen), ball_still_seconds (how long it had lain still in play). Each try is a fresh "
        "game with a fresh save, under a fresh save's rules: one ball (a fall ends the try as game_over, and the "
        "tutorial boss's retry is not played), no item equipped, every ability at level 0; the first end of the "
        "stage ends the try.");
    cmd->add_option("--chapter", options->chapter, "Chapter to play (0 is the tutorial)")->check(CLI::Range(0, 6));
    cmd->add_option("--stage", options->stage, "Play only this stage layout (asset name without extension)");
    cmd->add_option("--tries", options->tries, "With --stage: number of tries, each a fresh game (seed + try)")
        ->check(CLI::PositiveNumber);
    cmd->add_option("--model", options->model,
                    "How the bot plays: exact (sees the ball as it is and acts at once) or human (a person's "
                    "reaction delay, aim spread, missed flips and drag speed)")
        ->check(CLI::IsMember({"exact", "human"}));
    cmd->add_option("--aim-error", options->aimError,
                    "Error of the bot's aimed shots in degrees: the widest either way for the exact model (default "
                    "1.5), the standard deviation for the human one (default 3)")
        ->check(FiniteRange(0.0, 45.0));
    cmd->add_option("--reaction", options->reaction,
                    "Seconds between what happens on the field and the bot's hands acting on it (exact 0, human "
                    "0.25)")
        ->check(FiniteRange(0.0, 2.0));
    cmd->add_option("--missed-flips", options->missedFlips,
                    "Share of due flips the bot does not make (exact 0, human 0.1)")
        ->check(FiniteRange(0.0, 1.0));
    cmd->add_option("--screenshots", options->shotDir,
                    "With --stage: write a picture of the play every --screenshot-every frames into this directory");
    cmd->add_option("--screenshot-every", options->shotEvery, "Frames between two pictures (default 60)")
        ->check(CLI::PositiveNumber);
    cmd->add_flag("--list-stages", options->listStages,
                  "Print every layout the chapter library lists: name, chapter, block, normal or boss");
    cmd->add_option("--runs", options->runs, "Number of runs")->check(CLI::PositiveNumber);
    cmd->add_option("--seed", options->seed, "Seed of the first run; each further run adds one");
    auto* maxFrames = cmd->add_option("--max-frames", options->maxFrames, "Frames after which a run or try is stopped")
                          ->check(CLI::PositiveNumber);
    cmd->add_option("--data-dir", options->dataDir, "Directory for save files (default: a fresh temporary one)");
    // Parsing only stores the action in run; the games start when the caller invokes it. run is
    // held by reference and so must outlive the parsing.
    cmd->callback([&run, options, maxFrames] {
        // count() tells a limit that was typed from the default. A stage try without one gets
        // 28,800 frames in place of 72,000, while an explicit --max-frames 72000 is kept.
        if (!options->stage.empty() && maxFrames->count() == 0) options->maxFrames = StageTryMaxFrames;
        run = [options] { return RunAutoplay(*options); };
    });
}

}  // namespace Quorvel::App
