// The kept replays: the newest runs stay and the oldest go, each chapter keeps
// its fastest time-attack clear, and a write that fails loses nothing.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "TempDir.h"
#include "platform/storage/AtomicFile.h"
#include "replay/ReplayLibrary.h"

using namespace Quorvel;
using Engine::Testing::TempDir;

namespace {

// The score doubles as the run's mark, by which tests tell later which run a file holds. The
// outcome always reads "cleared", even for runs kept as not cleared.
ReplayRecord MakeRun(int score, bool timeAttack = false, double seconds = 100.0, int chapter = 1) {
    ReplayRecord r;
    r.Score = score;
    r.TimeAttack = timeAttack;
    r.ClockSeconds = seconds;
    r.Chapter = chapter;
    r.Outcome = "cleared";
    return r;
}

// A file that is missing or cannot be read gives -1, which no run made here has as its score.
int ScoreOf(const std::filesystem::path& file) {
    const ReplayLibrary::LoadResult loaded = ReplayLibrary::Load(file);
    return loaded.Record ? loaded.Record->Score : -1;
}

}  // namespace

TEST(ReplayReplayLibrary, KeepsTheNewestRunsAndDropsTheOldest) {
    TempDir dir;
    // Run files are numbered from 1 in the order they are kept, so run i also has score i. With
    // ten kept, twelve runs push out the first two, and the others keep their names.
    for (int i = 1; i <= static_cast<int>(ReplayLibrary::KeptRuns) + 2; ++i) {
        const ReplayLibrary::KeepResult kept = ReplayLibrary::Keep(dir.Path(), MakeRun(i), false);
        ASSERT_TRUE(kept.Error.empty()) << kept.Error;
    }
    const std::filesystem::path folder = ReplayLibrary::Folder(dir.Path());
    EXPECT_FALSE(std::filesystem::exists(folder / "run-1.qvr"));
    EXPECT_FALSE(std::filesystem::exists(folder / "run-2.qvr"));
    EXPECT_EQ(ScoreOf(folder / "run-3.qvr"), 3);
    EXPECT_EQ(ScoreOf(folder / "run-12.qvr"), 12);
    // Counts everything in the folder, so a leftover temporary file would fail here too.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()),
              static_cast<long>(ReplayLibrary::KeptRuns));
}

TEST(ReplayReplayLibrary, EachChapterKeepsItsFastestTimeAttackClear) {
    TempDir dir;
    // Only chapter 2's best is followed; the clear in chapter 3 must leave it alone.
    const std::filesystem::path best = ReplayLibrary::Folder(dir.Path()) / "best-ta-2.qvr";
    struct Step {
        const char* what;
        ReplayRecord run;
        bool cleared;
        bool newBest;
        int bestScore;
    };
    // The steps build on each other and their order matters: 90 seconds sets the best, 95 does not
    // beat it, 80 does. A score of -1 means there is no best file yet.
    const std::vector<Step> steps = {
        {"a normal run is no time attack", MakeRun(1, false, 10.0, 2), true, false, -1},
        {"a time attack that did not clear", MakeRun(2, true, 10.0, 2), false, false, -1},
        {"the first clear", MakeRun(3, true, 90.0, 2), true, true, 3},
        {"a slower clear", MakeRun(4, true, 95.0, 2), true, false, 3},
        {"another chapter's clear", MakeRun(5, true, 50.0, 3), true, true, 3},
        {"a faster clear", MakeRun(6, true, 80.0, 2), true, true, 6},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // Whether the run cleared is passed separately and decides alone: the second step's record
        // says "cleared" but sets no best.
        const ReplayLibrary::KeepResult kept = ReplayLibrary::Keep(dir.Path(), s.run, s.cleared);
        EXPECT_TRUE(kept.Error.empty()) << kept.Error;
        EXPECT_EQ(kept.NewBest, s.newBest);
        EXPECT_EQ(ScoreOf(best), s.bestScore);
    }
    // A damaged best is refused on reading and the next clear takes its place.
    std::ofstream(best, std::ios::binary | std::ios::trunc) << "damaged";
    const ReplayLibrary::LoadResult damaged = ReplayLibrary::Load(best);
    EXPECT_FALSE(damaged.Record);
    EXPECT_THAT(damaged.Error, testing::HasSubstr(best.string()));
    // 99 seconds is slower than the 80 that were lost, yet it counts as a new best because the
    // damaged file gives no time to compare with.
    EXPECT_TRUE(ReplayLibrary::Keep(dir.Path(), MakeRun(7, true, 99.0, 2), true).NewBest);
    EXPECT_EQ(ScoreOf(best), 7);
}

TEST(ReplayReplayLibrary, AFailedWriteKeepsEveryRunThatWasThere) {
    TempDir dir;
    // Fills the folder to its limit, so that one more run would normally push out run-1.
    for (int i = 1; i <= static_cast<int>(ReplayLibrary::KeptRuns); ++i)
        ReplayLibrary::Keep(dir.Path(), MakeRun(i), false);
    // Armed only after the filling, so the failure falls on the write of the extra run.
    Engine::AtomicFile::InjectFaultForTesting(Engine::AtomicFile::Fault::Write);
    const ReplayLibrary::KeepResult failed = ReplayLibrary::Keep(dir.Path(), MakeRun(99), false);
    EXPECT_FALSE(failed.Error.empty());
    EXPECT_TRUE(failed.RunFile.empty());
    const std::filesystem::path folder = ReplayLibrary::Folder(dir.Path());
    // This holds only if the oldest run is removed after the new one has been written.
    EXPECT_EQ(ScoreOf(folder / "run-1.qvr"), 1) << "the oldest stays when the newest could not be written";
    EXPECT_FALSE(std::filesystem::exists(folder / "run-11.qvr"));
}
