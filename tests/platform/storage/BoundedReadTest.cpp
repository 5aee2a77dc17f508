/*
 * Tests the limits placed on files and JSON text before their content is used. The file tests
 * create one kind of path after another and compare the failure code, the bytes and the message.
 * The JSON tests pass text to Breach, which looks for excessive nesting or member counts, and then
 * check that Parse refuses such text with a short message. Excerpt and Describe are checked for
 * output that stays short enough for a log.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "TempDir.h"
#include "platform/storage/BoundedFile.h"
#include "platform/storage/BoundedJson.h"

namespace Quorvel::Engine {
namespace {

using Testing::TempDir;

TEST(PlatformStorageBoundedFile, ReadsOnlyRegularFilesWithinTheLimit) {
    TempDir dir;
    // Being constexpr, it can be used in the lambdas below without a capture.
    constexpr std::size_t limit = 100;
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
        BoundedFile::EFailure failure;
        // Searched for as a part of the message. An empty string is found in any message, so the
        // successful cases put no demand on it.
        const char* detail;
    };
    // The last three entries would be harmful to open and read blindly. Opening a FIFO for reading
    // normally blocks until a writer appears, and /dev/zero never ends. The device is reached
    // through a symbolic link, so the check has to look at the target, not the link.
    const Case cases[] = {
        {"a file at the limit", [](const std::filesystem::path& p) { std::ofstream(p) << std::string(limit, 'a'); },
         BoundedFile::EFailure::None, ""},
        {"an empty file", [](const std::filesystem::path& p) { std::ofstream{p}; }, BoundedFile::EFailure::None, ""},
        {"no file", [](const std::filesystem::path&) {}, BoundedFile::EFailure::Missing, "no such file"},
        {"one byte past the limit",
         [](const std::filesystem::path& p) { std::ofstream(p) << std::string(limit + 1, 'a'); },
         BoundedFile::EFailure::TooLarge, "101 bytes, more than the 100 bytes"},
        // Sparse: 100 MB claimed without writing them.
        {"a sparse 100 MB file",
         [](const std::filesystem::path& p) {
             std::ofstream(p).put('a');
             // Extends the one-byte file to 100 * 2^20 = 104857600 bytes, the number expected in
             // the message.
             std::filesystem::resize_file(p, 100u << 20);
         },
         BoundedFile::EFailure::TooLarge, "104857600 bytes"},
        {"a FIFO with no writer", [](const std::filesystem::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
         BoundedFile::EFailure::NotRegular, "not a regular file"},
        {"a directory", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); },
         BoundedFile::EFailure::NotRegular, "not a regular file"},
        {"a device", [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); },
         BoundedFile::EFailure::NotRegular, "not a regular file"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A new name for each case, since the makers need a path that does not exist yet.
        const std::filesystem::path path = dir / fmt::format("case{}", n++);
        c.make(path);
        const BoundedFile::Result read = BoundedFile::Read(path, limit);
        EXPECT_EQ(read.Failure, c.failure) << c.what;
        // The bytes are present exactly when there is no failure. For the empty file that means a
        // present but empty value.
        EXPECT_EQ(read.Bytes.has_value(), c.failure == BoundedFile::EFailure::None) << c.what;
        EXPECT_NE(read.Error.find(c.detail), std::string::npos) << c.what << ": " << read.Error;
        if (c.failure != BoundedFile::EFailure::None && c.failure != BoundedFile::EFailure::Missing) {
            EXPECT_NE(read.Error.find(path.string()), std::string::npos) << c.what << ": the message names the file";
        }
    }
}

TEST(PlatformStorageBoundedJson, RefusesDeepNestingAndHugeObjectsBeforeParsing) {
    // Builds 200,001 members: k0 to k199999, each followed by a comma, and a last one without a
    // comma so that the object is well formed.
    std::string manyKeys = "{";
    for (int i = 0; i < 200000; ++i) manyKeys += fmt::format("\"k{}\":0,", i);
    manyKeys += "\"last\":0}";
    struct Case {
        const char* what;
        std::string text;
        const char* breach;  // empty: within the limits
    };
    // The limits are inclusive: 64 levels and 10,000 members pass. With 65 brackets the last
    // opening one is at offset 64, hence "at byte 64". The million opening braces are never
    // closed, so the breach must be found without a complete document. In the string case an
    // escaped quote comes before the brace and must not be taken for the end of the string.
    const Case cases[] = {
        {"64 levels", std::string(64, '[') + std::string(64, ']'), ""},
        {"65 levels", std::string(65, '[') + std::string(65, ']'), "nested deeper than 64 levels at byte 64"},
        {"a million levels of objects", std::string(1000000, '{'), "nested deeper than 64 levels"},
        {"brackets inside strings do not count", fmt::format(R"({{"a":"{}\"{}"}})", std::string(100, '['), "{"), ""},
        {"10,000 members",
         "{" +
             [] {
                 std::string members;
                 // Each value is [1,{}], so there are commas and an object inside the members;
                 // counting those towards the outer object would push it past 10,000.
                 for (int i = 0; i < 10000; ++i) members += fmt::format("{}\"m{}\":[1,{{}}]", i ? "," : "", i);
                 return members;
             }() +
             "}",
         ""},
        {"200,000 members", manyKeys, "an object of more than 10000 members"},
        {"colons inside arrays and strings", R"([["a:b", "c:d"], "::::"])", ""},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> breach = BoundedJson::Breach(c.text);
        if (*c.breach == '\0') {
            EXPECT_FALSE(breach) << c.what << ": " << breach.value_or("");
        } else {
            ASSERT_TRUE(breach) << c.what;
            EXPECT_NE(breach->find(c.breach), std::string::npos) << c.what << ": " << *breach;
        }
    }
    std::string error;
    EXPECT_FALSE(BoundedJson::Parse(manyKeys, &error));
    EXPECT_FALSE(BoundedJson::Parse(std::string(200000, '"'), &error)) << "an unterminated string";
    // The input just refused is 200,000 bytes long, and the message must not grow with it.
    EXPECT_LT(error.size(), 300u) << "the parser's message is cut short";
}

TEST(PlatformStorageBoundedJson, LogExcerptsAreShortAndPrintable) {
    EXPECT_EQ(BoundedJson::Excerpt("short"), "short");
    // Control characters come out as visible \x escapes, so an excerpt stays on one log line.
    EXPECT_EQ(BoundedJson::Excerpt("a\nb\x1b"), "a\\x0ab\\x1b");
    EXPECT_EQ(BoundedJson::Excerpt(std::string(1000, 'x'), 10), "xxxxxxxxxx... (1000 bytes)");
    // Two characters of three bytes each. A limit of 4 falls inside the second, so the cut moves
    // back to byte 3, while the note still gives the full 6 bytes.
    EXPECT_EQ(BoundedJson::Excerpt("\xea\xb0\x80\xea\xb0\x80", 4), "\xea\xb0\x80... (6 bytes)")
        << "a cut never splits a character";
    // Describe counts the direct elements of the outer array, not the 60 levels below it.
    const nlohmann::json deep = nlohmann::json::parse(std::string(60, '[') + std::string(60, ']'));
    EXPECT_EQ(BoundedJson::Describe(deep), "an array of 1 elements");
    EXPECT_EQ(BoundedJson::Describe(nlohmann::json::object({{"a", 1}, {"b", 2}})), "an object of 2 members");
    // With its quotes the string is 202 bytes long. The excerpt keeps 60 of them: the opening
    // quote and 59 letters.
    EXPECT_EQ(BoundedJson::Describe(nlohmann::json(std::string(200, 'y'))),
              fmt::format("\"{}... (202 bytes)", std::string(59, 'y')));
}

}  // namespace
}  // namespace Quorvel::Engine
