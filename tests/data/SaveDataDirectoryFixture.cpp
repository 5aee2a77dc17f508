/*
 * Gives each test its own temporary directory and points DataDirectory at it, so that save files
 * land there and are deleted with it afterwards.
 */
#include "data/SaveDataDirectoryFixture.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/storage/DataDirectory.h"

namespace Quorvel {

void SaveDataDirectoryFixture::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorvel-save-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs the string's own writable buffer.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    Engine::DataDirectory::SetOverride(dir);
}

void SaveDataDirectoryFixture::TearDown() {
    Engine::DataDirectory::ClearOverride();
    std::error_code ec;
    // This form reports a file system error in ec instead of throwing, and the error is ignored.
    std::filesystem::remove_all(dir, ec);
}

std::string SaveDataDirectoryFixture::ReadBytes(const std::string& name) const {
    std::ifstream in(File(name), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void SaveDataDirectoryFixture::WriteBytes(const std::string& name, const std::string& bytes) const {
    std::ofstream(File(name), std::ios::binary) << bytes;
}

}  // namespace Quorvel
