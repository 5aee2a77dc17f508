#pragma once
// The journey scripts kept beside the tests in tests/e2e/journeys/, found in
// the source tree (QUORVEL_JOURNEYS_DIR), so a test reads the same file
// whichever directory it runs in and a developer can run it with
// `quorvel play --headless --script`.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace Quorvel::Testing {

/// The text of the journey script `name`; empty, with the test failed, when it cannot be read.
inline std::string JourneyFile(const std::string& name) {
    const std::filesystem::path path = std::filesystem::path(QUORVEL_JOURNEYS_DIR) / name;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ADD_FAILURE() << "cannot read the journey " << path;
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace Quorvel::Testing
