#pragma once
// A copy of the game's content for a test that writes into it or trims it:
// the folders a test may change are copied, the rest (fonts, sounds) linked.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/GameHarness.h"
#include "platform/host/ContentPaths.h"

namespace Quorvel::Testing {

namespace fs = std::filesystem;

/// A copy of the game's content a test may change; the content root points at it while it lives.
class ContentCopy {
public:
    ContentCopy() {
        original = Engine::ContentDirectory();
        Path = App::GameHarness::FreshDataDirectory() / "content";
        fs::create_directories(Path);
        for (const auto& entry : fs::directory_iterator(original)) {
            const std::string name = entry.path().filename().string();
            // What a test may change is copied; the rest (fonts, sounds) is only read.
            if (name == "chapters" || name == "stages" || name == "editor" || name == "balance")
                fs::copy(entry.path(), Path / name, fs::copy_options::recursive);
            else
                fs::create_symlink(entry.path(), Path / name);
        }
        Engine::SetContentDirectory(Path);
    }
    ~ContentCopy() {
        Engine::SetContentDirectory({});
        std::error_code ec;
        fs::remove_all(Path.parent_path(), ec);
    }
    fs::path Path;

private:
    fs::path original;
};

inline std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace Quorvel::Testing
