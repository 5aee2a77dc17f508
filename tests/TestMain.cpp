// Shared main() of every test program: headless SDL drivers, quiet logs, and a
// per-user data directory of its own, so no test reads or writes the saves and
// settings of the person running the tests (programs the tests start inherit it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string dataHome = (std::filesystem::temp_directory_path() / "quorvel-test-home-XXXXXX").string();
    const bool ownHome = mkdtemp(dataHome.data()) != nullptr;
    if (ownHome) setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    if (ownHome) {
        std::error_code ec;
        std::filesystem::remove_all(dataHome, ec);
    }
    return result;
}
