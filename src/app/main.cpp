#include <CLI/CLI.hpp>

#include <iostream>

#include "framework/GameVersion.h"

int main(int argc, char** argv) {
    CLI::App app{"Quorvel: a portrait arcade game"};
    app.set_version_flag("--version", Quorvel::GameVersion());
    CLI11_PARSE(app, argc, argv);
    std::cout << "not yet available\n";
    return 0;
}
