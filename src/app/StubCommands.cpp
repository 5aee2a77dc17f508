#include <iostream>

#include "app/Commands.h"

namespace Quorvel::App {

int NotYetAvailable(const std::string& command) {
    std::cerr << command << ": not yet available\n";
    return 1;
}

void AddAutoplayCommand(CLI::App& app, CommandAction& run) {
    CLI::App* cmd = app.add_subcommand("autoplay", "Let the bot play runs headless and print a JSON summary per run");
    cmd->callback([&run] { run = [] { return NotYetAvailable("autoplay"); }; });
}

}  // namespace Quorvel::App
