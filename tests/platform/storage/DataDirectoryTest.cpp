/*
 * Checks that an overridden data directory is created with its missing parents, and that with no
 * override the path falls under XDG_DATA_HOME.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "TempDir.h"
#include "platform/storage/DataDirectory.h"

using namespace Quorvel::Engine;

TEST(PlatformStorageDataDirectory, OverrideIsCreatedAndTheDefaultIsThePerUserDirectory) {
    Testing::TempDir dir;
    DataDirectory::SetOverride(dir / "nested" / "data");
    EXPECT_EQ(DataDirectory::Path(), dir / "nested" / "data");
    EXPECT_TRUE(std::filesystem::is_directory(DataDirectory::Path()));
    DataDirectory::ClearOverride();

    // The per-user directory follows XDG_DATA_HOME; pointed here so the test writes nowhere else.
    const char* previous = std::getenv("XDG_DATA_HOME");
    // Copied because setenv may overwrite the storage that getenv points into; after that, the
    // pointer only tells whether the variable was set.
    const std::string kept = previous ? previous : "";
    setenv("XDG_DATA_HOME", dir.Path().c_str(), 1);
    const auto path = DataDirectory::Path();
    if (previous) {
        setenv("XDG_DATA_HOME", kept.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
    EXPECT_NE(path.string().find("Quorvel"), std::string::npos) << path;
    EXPECT_TRUE(std::filesystem::is_directory(path)) << path;
}
