/*
 * Checks that a file write either replaces the whole content or leaves the old content in place,
 * with no temporary file beside it. Faults are injected at successive stages of a write, and the
 * directory is then listed and the file read back. Failed operations must also name the path.
 */
#include <gtest/gtest.h>

#include "TempDir.h"
#include "platform/storage/AtomicFile.h"

using namespace Quorvel::Engine;

TEST(PlatformStorageAtomicFile, WriteCreatesAndReplacesWholeFiles) {
    Testing::TempDir dir;
    const auto path = dir / "currency.sav";
    // The explicit length of 13 keeps the zero byte and what follows it; a plain literal would
    // stop at "first".
    ASSERT_TRUE(AtomicFile::Write(path, std::string("first\0version", 13)).ok);
    EXPECT_EQ(AtomicFile::Read(path), std::string("first\0version", 13));

    // A shorter content must not leave the tail of the longer one.
    ASSERT_TRUE(AtomicFile::Write(path, "2nd").ok);
    EXPECT_EQ(AtomicFile::Read(path), "2nd");
    ASSERT_TRUE(AtomicFile::Write(path, "").ok);
    // An empty file reads as an empty string, distinct from the nullopt of a failed read.
    EXPECT_EQ(AtomicFile::Read(path), "");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"currency.sav"}) << "no temporary file left";
}

TEST(PlatformStorageAtomicFile, FailureAtAnyStageKeepsTheOldFileAndLeavesNoTemporaryFile) {
    // Different lengths and letters, so a truncated or mixed file cannot pass for either content.
    const std::string old(5000, 'o');
    const std::string replacement(8000, 'n');
    for (auto fault :
         {AtomicFile::Fault::Open, AtomicFile::Fault::Write, AtomicFile::Fault::Sync, AtomicFile::Fault::Rename}) {
        Testing::TempDir dir;
        const auto path = dir / "items.sav";
        ASSERT_TRUE(AtomicFile::Write(path, old).ok);

        // Armed after the first write, which must succeed to provide the old content.
        AtomicFile::InjectFaultForTesting(fault);
        FileResult result = AtomicFile::Write(path, replacement);
        EXPECT_FALSE(result.ok) << "fault " << static_cast<int>(fault);
        EXPECT_FALSE(result.error.empty());
        EXPECT_EQ(AtomicFile::Read(path), old) << "fault " << static_cast<int>(fault);
        EXPECT_EQ(dir.Names(), std::vector<std::string>{"items.sav"}) << "fault " << static_cast<int>(fault);

        // The hook is one shot: the next write goes through.
        ASSERT_TRUE(AtomicFile::Write(path, replacement).ok);
        EXPECT_EQ(AtomicFile::Read(path), replacement);
    }
}

TEST(PlatformStorageAtomicFile, ErrorsNameThePath) {
    Testing::TempDir dir;
    // Write does not create missing parent directories; it fails and names the path.
    const auto missingDir = dir / "no-such-dir" / "quest.sav";
    FileResult result = AtomicFile::Write(missingDir, "x");
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("no-such-dir"), std::string::npos) << result.error;

    std::string error;
    EXPECT_EQ(AtomicFile::Read(dir / "absent.sav", &error), std::nullopt);
    EXPECT_NE(error.find("absent.sav"), std::string::npos) << error;
    EXPECT_EQ(AtomicFile::Read(dir.Path(), &error), std::nullopt) << "a directory is not a file";
}
