// The quorvel executable: parses the command line and runs one subcommand.
#include <CLI/CLI.hpp>

#include <iostream>

#include "app/Commands.h"
#include "framework/GameVersion.h"
#include "platform/net/CurlHttpClient.h"

int main(int argc, char** argv) {
    using namespace Quorvel::App;
    // libcurl's global set-up must happen once, before any other thread starts.
    Quorvel::Engine::CurlHttpClient::GlobalInit();
    CLI::App app{"Quorvel: a portrait arcade game"};
    app.set_version_flag("--version", Quorvel::GameVersion());
    app.require_subcommand(0, 1);

    PlayOptions play;
    CommandAction run;
    AddPlayCommand(app, play, run);
    AddAutoplayCommand(app, run);
    AddSaveCommand(app, run);
    AddContentCommand(app, run);
    AddEditCommand(app, run);
    AddReplayCommand(app, run);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e, std::cout, std::cerr);
    }
    if (!run) run = [&play] { return RunPlay(play); };  // no subcommand: play with defaults
    return run();
}
