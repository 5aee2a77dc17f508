// Replays on the whole game: a run the bot plays repeats exactly with the same
// seed, its kept replay plays back to the same final state through
// `quorvel replay --verify`, and a replay whose inputs were changed, or whose
// bytes were damaged, is refused.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "app/JourneyDriver.h"
#include "e2e/JourneySaves.h"
#include "e2e/QuorvelCommand.h"
#include "replay/ReplayFormat.h"
#include "replay/ReplayLibrary.h"

using namespace Quorvel;
using Testing::CommandRun;
using testing::HasSubstr;
using Testing::RunQuorvel;

namespace {

// A short run: the bot launches and plays a few seconds, then the player gives up from the pause popup.
constexpr const char* PlayAndGiveUp =
    "tap 1 Chapter\n"
    "tap START\n"
    "until StartInputPad 600\n"
    "bot 90\n"
    "tap PauseButton\n"
    "until Paused 30\n"
    "tap Give up\n"
    "until START 300\n";

/// Plays PlayAndGiveUp for a returning player in `dir`; the replay the game kept of the run.
std::optional<ReplayRecord> PlayRun(const std::filesystem::path& dir, std::string& failure) {
    Testing::WriteReturningPlayer(dir);
    std::ostringstream steps;
    {
        App::JourneyDriver driver({.DataDir = dir, .Out = &steps});
        const App::JourneyResult r = driver.Run(PlayAndGiveUp);
        if (!r) {
            failure = r.Describe() + "\n" + steps.str();
            return std::nullopt;
        }
    }
    ReplayLibrary::LoadResult loaded = ReplayLibrary::Load(ReplayLibrary::Folder(dir) / "run-1.qvr");
    failure = loaded.Error;
    return loaded.Record;
}

}  // namespace

TEST(E2EReplay, ABotRunRepeatsItsReplayVerifiesAndATamperedOneIsRefused) {
    Testing::JourneyDataDir firstDir, secondDir;
    std::string failure;
    const std::optional<ReplayRecord> first = PlayRun(firstDir.Path, failure);
    ASSERT_TRUE(first) << failure;
    const std::optional<ReplayRecord> second = PlayRun(secondDir.Path, failure);
    ASSERT_TRUE(second) << failure;

    // The same seed and the same start give the same run, input for input, to the same end.
    EXPECT_EQ(first->Outcome, "abandon");
    EXPECT_GT(first->Inputs.size(), 3u);
    EXPECT_EQ(first->Inputs, second->Inputs);
    EXPECT_EQ(first->FinalFingerprint, second->FinalFingerprint);
    EXPECT_FALSE(first->Saves.empty()) << "the run carries the saves it started from";

    // The recorded inputs alone bring a fresh game to the recorded end.
    const std::filesystem::path recorded = ReplayLibrary::Folder(firstDir.Path) / "run-1.qvr";
    const CommandRun verified = RunQuorvel("replay --verify " + recorded.string());
    EXPECT_EQ(verified.Status, 0) << verified.Output;
    EXPECT_THAT(verified.Output, HasSubstr("verified"));

    // A launch aimed elsewhere is a different run: the fingerprint tells.
    ReplayRecord tampered = *first;
    auto launch = std::find_if(tampered.Inputs.begin(), tampered.Inputs.end(), [](const ReplayInput& in) {
        return in.Action == EReplayAction::PadEndDrag && in.Channel == static_cast<std::uint8_t>(EReplayPad::Start);
    });
    ASSERT_NE(launch, tampered.Inputs.end()) << "the bot launched with a drag";
    launch->X += 90.0f;
    const std::filesystem::path changed = firstDir.Path / "changed.qvr";
    std::ofstream(changed, std::ios::binary) << ReplayFormat::Encode(tampered);
    const CommandRun differs = RunQuorvel("replay --verify " + changed.string());
    EXPECT_EQ(differs.Status, 1) << differs.Output;
    EXPECT_THAT(differs.Output, HasSubstr("differs"));

    // Damaged bytes are refused before anything plays, naming the file.
    std::string bytes = ReplayFormat::Encode(*first);
    bytes[bytes.size() / 2] ^= 0x40;
    const std::filesystem::path damaged = firstDir.Path / "damaged.qvr";
    std::ofstream(damaged, std::ios::binary) << bytes;
    const CommandRun refused = RunQuorvel("replay --verify " + damaged.string());
    EXPECT_EQ(refused.Status, 2) << refused.Output;
    EXPECT_THAT(refused.Output, HasSubstr(damaged.string()));
    EXPECT_THAT(refused.Output, HasSubstr("checksum"));
}
