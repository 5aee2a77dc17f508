// `quorvel play --headless --script FILE` as a developer runs it: the real
// executable, its output and its exit status.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "e2e/JourneySaves.h"
#include "e2e/QuorvelCommand.h"

using namespace Quorvel;
using Testing::CommandRun;
using testing::HasSubstr;
using testing::Not;
using Testing::RunQuorvel;

namespace {

// The temporary stream closes at the end of its statement, so the text is on disk before the path
// is returned and another process can open it. Binary mode keeps each \n as written on every
// platform.
std::string WriteScript(const std::filesystem::path& dir, const char* name, const std::string& text) {
    const std::filesystem::path path = dir / name;
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
}

}  // namespace

TEST(E2EJourneyCommand, AScriptPassesInKoreanAndWritesItsPicture) {
    Testing::JourneyDataDir saves, files;
    // Without the cleared tutorial in this save the game would not open on the lobby, and the
    // script's first expect looks for a lobby label.
    Testing::WriteReturningPlayer(saves.Path);
    const std::string picture = (files.Path / "lobby.png").string();
    const std::string script = WriteScript(files.Path, "lobby.txt",
                                           "# the lobby in Korean\n"
                                           "expect 시작\n"
                                           "tap 상점\n"
                                           "wait 20\n"
                                           "shot " +
                                               picture + "\n");
    const CommandRun run =
        RunQuorvel("play --headless --lang ko --script " + script + " --data-dir " + saves.Path.string());
    EXPECT_EQ(run.Status, 0) << run.Output;
    EXPECT_THAT(run.Output, HasSubstr("line 3: tap 상점 ... ok"));
    EXPECT_THAT(run.Output, HasSubstr("journey passed: 4 steps"));
    std::ifstream png(picture, std::ios::binary);
    // Starts as four zero bytes, so a picture that was never written leaves them in place and
    // fails the comparison below.
    std::string signature(4, '\0');
    png.read(signature.data(), 4);
    EXPECT_EQ(signature, "\x89PNG");
}

TEST(E2EJourneyCommand, ABrokenScriptExitsNonZeroNamingItsLine) {
    Testing::JourneyDataDir saves, files;
    // A fresh data directory: whatever a new player sees first, there is no such control.
    const std::string failing = WriteScript(files.Path, "failing.txt", "wait 10\n\ntap Nowhere At All\nwait 10\n");
    CommandRun run = RunQuorvel("play --headless --script " + failing + " --data-dir " + saves.Path.string());
    EXPECT_EQ(run.Status, 1) << run.Output;
    EXPECT_THAT(run.Output, HasSubstr("failing.txt failed at line 3: no visible control reads or is named"));
    EXPECT_THAT(run.Output, Not(HasSubstr("line 4:"))) << "nothing runs after the failing step";

    // A malformed line stops the script before the game boots.
    const std::string malformed = WriteScript(files.Path, "malformed.txt", "wait 10\nwait ten\n");
    run = RunQuorvel("play --headless --script " + malformed + " --data-dir " + saves.Path.string());
    // Status 2 marks a script that could not be parsed, as against 1 above for one that ran and
    // failed at a step.
    EXPECT_EQ(run.Status, 2) << run.Output;
    EXPECT_THAT(run.Output, HasSubstr("malformed.txt:2: \"ten\" is not a frame count"));
    EXPECT_THAT(run.Output, Not(HasSubstr("boot ...")));
}
