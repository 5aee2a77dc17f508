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

void AddSaveCommand(CLI::App& app, CommandAction& run) {
    CLI::App* save = app.add_subcommand("save", "Inspect and write save files");
    save->require_subcommand(1);
    static std::string file, dir;
    CLI::App* decode = save->add_subcommand("decode", "Print the JSON inside a save file");
    decode->add_option("FILE", file, "Save file")->required();
    decode->callback([&run] { run = [] { return NotYetAvailable("save decode"); }; });
    CLI::App* encode = save->add_subcommand("encode", "Write a save file from JSON on standard input");
    encode->add_option("FILE", file, "Save file to write")->required();
    encode->callback([&run] { run = [] { return NotYetAvailable("save encode"); }; });
    CLI::App* check = save->add_subcommand("check", "Check every save file of a data directory");
    check->add_option("DIR", dir, "Data directory")->required();
    check->callback([&run] { run = [] { return NotYetAvailable("save check"); }; });
}

void AddContentCommand(CLI::App& app, CommandAction& run) {
    CLI::App* content = app.add_subcommand("content", "Work with the game's content");
    content->require_subcommand(1);
    CLI::App* check = content->add_subcommand("check", "Validate every content file");
    check->callback([&run] { run = [] { return NotYetAvailable("content check"); }; });
}

}  // namespace Quorvel::App
