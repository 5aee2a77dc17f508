// The authoring and inspection commands: `save decode|encode|check` and
// `content check`. They print to the given streams and never touch the
// player's data directory unless a path inside it is named explicitly.
#include <iostream>

#include "app/Commands.h"
#include "data/SaveTool.h"
#include "platform/host/ContentPaths.h"
#include "stage/ContentCheck.h"

namespace Quorvel::App {

// The callbacks only store an action, which runs after parsing, when this function has long
// returned. The parsed paths are therefore static, and the inner lambdas can use them without
// capturing. `decode` and `encode` share `file`, which works because exactly one subcommand is
// required per call.
void AddSaveCommand(CLI::App& app, CommandAction& run) {
    CLI::App* save = app.add_subcommand("save", "Inspect and write save files");
    save->require_subcommand(1);
    static std::string file, dir;
    CLI::App* decode = save->add_subcommand("decode", "Print the JSON text inside a save file");
    decode->add_option("FILE", file, "Save file")->required();
    decode->callback([&run] { run = [] { return SaveDecode(file, std::cout, std::cerr); }; });
    CLI::App* encode =
        save->add_subcommand("encode", "Write a save file from JSON on standard input (key from the file name)");
    encode->add_option("FILE", file, "Save file to write")->required();
    encode->callback([&run] { run = [] { return SaveEncode(file, std::cin, std::cout, std::cerr); }; });
    CLI::App* check = save->add_subcommand("check", "Load every save file of a directory into its record and print it");
    check->add_option("DIR", dir, "Directory holding the .sav files")->required();
    check->callback([&run] { run = [] { return SaveCheck(dir, std::cout, std::cerr); }; });
}

// As with the save commands, the option is static because the stored action reads it after this
// function has returned.
void AddContentCommand(CLI::App& app, CommandAction& run) {
    CLI::App* content = app.add_subcommand("content", "Work with the game's content");
    content->require_subcommand(1);
    static std::string contentDir;
    CLI::App* check = content->add_subcommand("check", "Validate every content file and invariant");
    check->add_option("--content", contentDir, "Content directory (default: the game's own)");
    check->callback([&run] {
        run = [] {
            // The directory is resolved when the check runs, not while the command is being
            // registered. An empty option falls back to the game's own content, and the result of
            // the check becomes the command's exit code.
            const std::filesystem::path dir =
                contentDir.empty() ? Engine::ContentDirectory() : std::filesystem::path(contentDir);
            return RunContentCheck(dir, std::cout, std::cerr);
        };
    });
}

}  // namespace Quorvel::App
