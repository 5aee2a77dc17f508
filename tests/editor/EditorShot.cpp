// Writes PNGs of the stage editor in one language (not a test): a layout open
// with a piece just placed and selected, and the tuning panel refusing a value
// that is not a number.
//   editor_shot OUT_DIR LANG

#include <cstdio>
#include <filesystem>
#include <string>

#include "ShotFiles.h"
#include "editor/EditorSession.h"

using namespace Quorvel;

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: editor_shot OUT_DIR LANG\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    const std::string lang = argv[2];
    std::filesystem::create_directories(out);
    Testing::ContentCopy content;
    StageEditRequest request;
    request.Stage = "ST_1_0_01";
    App::GameHarnessOptions options;
    options.offscreen = true;
    options.language = lang;
    Testing::EditorSession session(request, content.Path, options);
    if (!session.Editor()) {
        std::fprintf(stderr, "the editor did not open: %s\n", session.Error.c_str());
        return 1;
    }
    auto shot = [&](const std::string& name) {
        const std::filesystem::path path = out / (name + "_" + lang + ".png");
        return Testing::ReportShot(session.game.Screenshot(path.string()), path);
    };
    // Past the run's ready-go signs.
    session.game.RunFrames(240);
    session.TapControl("WallRectangle");
    session.TapWorld({-2.0f, 2.0f});
    session.game.RunFrames(10);
    bool ok = shot("editor_selected");
    session.TapControl("TuneButton");
    session.game.RunFrames(20);
    session.TapControl("FlipperAngleField");
    session.Type("4o");
    session.TapControl("TuningApplyButton");
    session.game.RunFrames(10);
    ok = shot("editor_tuning") && ok;
    return ok ? 0 : 1;
}
