#pragma once
// The subcommands of the quorvel executable. Each Add* registers its options
// on the parent and sets `run` to the action that main() calls after parsing.

#include <CLI/CLI.hpp>

#include <functional>
#include <string>

namespace Quorvel::App {

using CommandAction = std::function<int()>;

struct PlayOptions {
    std::string dataDir;
    std::uint64_t seed = 1;
    std::string window;  // "WxH"
    std::string lang;
    bool mute = false;
    bool headless = false;
    int frames = 0;
    std::string screenshot;
    std::string content;
    bool showcase = false;
    /// A stage layout's asset name: the game opens that layout directly through the stage tester.
    std::string stage;
    /// A journey script: its steps play the game headless through the visible controls.
    std::string script;
};

/// Registers `play`; returns its option block, which also serves the default (no subcommand) run.
CLI::App* AddPlayCommand(CLI::App& app, PlayOptions& options, CommandAction& run);
int RunPlay(const PlayOptions& options);
/// `play --script FILE`: 0 when every step passed, 1 at the first failing step, 2 for a script or options
/// that cannot be run.
int RunJourneyScript(const PlayOptions& options);
void AddAutoplayCommand(CLI::App& app, CommandAction& run);
void AddSaveCommand(CLI::App& app, CommandAction& run);
void AddContentCommand(CLI::App& app, CommandAction& run);
/// `replay FILE`: plays a kept run back; `--verify` compares its end with the recorded one.
void AddReplayCommand(CLI::App& app, CommandAction& run);
/// `edit`: the stage editor, a developer command.
void AddEditCommand(CLI::App& app, CommandAction& run);

/// For commands whose implementation does not exist yet.
int NotYetAvailable(const std::string& command);

}  // namespace Quorvel::App
