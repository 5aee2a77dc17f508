// The desktop's local games service and social SDK: boards kept in one file
// of the data directory, in their own order, surviving a restart; a damaged
// file set aside, never overwritten unread; the app-event log.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/core/Log.h"
#include "platform/services/LocalGamesService.h"
#include "platform/services/LocalSocialSdk.h"

using namespace Quorvel::Engine;
namespace fs = std::filesystem;

namespace {

// A directory for one test, removed when the test ends. It must be created inside a running test,
// because the name uses current_test_info(), which is null elsewhere.
struct TempDir {
    fs::path Path = fs::temp_directory_path() /
                    ("quorvel-local-services-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                     "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    TempDir() {
        // Clears what an interrupted run with the same name may have left, so that a test never
        // starts with old boards or logs.
        fs::remove_all(Path);
        fs::create_directories(Path);
    }
    ~TempDir() {
        // The error_code overload reports failure without throwing, which matters in a destructor:
        // an exception there would end the whole test program.
        std::error_code ec;
        fs::remove_all(Path, ec);
    }
};

// Reads in binary so that the bytes compare exactly. A file that cannot be opened gives an empty
// string, not an error.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

/// A service on `file` with a high-score board and a time board, signed in.
std::unique_ptr<LocalGamesService> SignedIn(const fs::path& file, bool* signedIn = nullptr) {
    auto games = std::make_unique<LocalGamesService>(file, "Mina");
    games->DefineBoard("score", LeaderboardOrder::HigherIsBetter);
    games->DefineBoard("time", LeaderboardOrder::LowerIsBetter);
    games->Initialize();
    bool ok = false;
    // The lambda writes to a local through a reference, so the answer has to arrive before this
    // function returns. The result is read after Step for that reason.
    games->Authenticate([&ok](bool success) { ok = success; });
    games->Step();
    if (signedIn) *signedIn = ok;
    return games;
}

// Returns false both when the service refuses the score and when no answer has come by the end of
// one Step.
bool Report(LocalGamesService& games, const std::string& board, std::int64_t value) {
    bool accepted = false;
    games.ReportScore(board, value, [&accepted](bool ok) { accepted = ok; });
    games.Step();
    return accepted;
}

// Requests up to 10 rows and steps once to get the answer. `ok` receives the success flag; it is
// false as well if the callback has not run. The rows are moved out of the callback's own copy.
std::vector<LeaderboardEntry> Load(LocalGamesService& games, const std::string& board, bool* ok = nullptr) {
    std::vector<LeaderboardEntry> rows;
    bool answered = false;
    games.LoadScores(board, 10, [&](bool success, std::vector<LeaderboardEntry> entries) {
        answered = success;
        rows = std::move(entries);
    });
    games.Step();
    if (ok) *ok = answered;
    return rows;
}

// Keeps the order of the rows, so a comparison of the result also checks the sorting.
std::vector<std::int64_t> Values(const std::vector<LeaderboardEntry>& rows) {
    std::vector<std::int64_t> values;
    for (const auto& row : rows) values.push_back(row.Value);
    return values;
}

}  // namespace

// Each block destroys its service at the end, so the file is what links one service to the next.
// The first never authenticates, the second fills the boards, and the third reads them back as
// after a restart.
TEST(PlatformLocalGamesService, BoardsKeepTheirBestRowsInTheirOwnOrderAcrossARestart) {
    TempDir dir;
    const fs::path file = dir.Path / LocalGamesService::FileName;
    {
        auto games = std::make_unique<LocalGamesService>(file, "Mina");
        games->DefineBoard("score", LeaderboardOrder::HigherIsBetter);
        games->Initialize();
        // Nobody signed in yet: nothing is taken and nothing is shown.
        EXPECT_FALSE(Report(*games, "score", 10));
        bool ok = true;
        Load(*games, "score", &ok);
        EXPECT_FALSE(ok);
    }
    {
        bool signedIn = false;
        auto games = SignedIn(file, &signedIn);
        ASSERT_TRUE(signedIn);
        EXPECT_EQ(games->PlayerName(), "Mina");
        for (std::int64_t v : {300, 1200, 50}) EXPECT_TRUE(Report(*games, "score", v));
        // Reported out of order on purpose: the time board must come back as 58250, 61000, 70000,
        // lowest first.
        for (std::int64_t v : {61000, 58250, 70000}) EXPECT_TRUE(Report(*games, "time", v));
        // A board the game never defined is refused, as a platform refuses an identifier it did not issue.
        EXPECT_FALSE(Report(*games, "quorvel.unknown", 5));
        // Together with the three scores above, this reports KeptEntries + 6 values, so the board
        // has to drop rows. The size check after the restart depends on that overflow.
        for (int i = 0; i < LocalGamesService::KeptEntries + 3; ++i) Report(*games, "score", i);
    }
    auto games = SignedIn(file);
    const auto score = Load(*games, "score");
    ASSERT_EQ(score.size(), static_cast<std::size_t>(LocalGamesService::KeptEntries));
    EXPECT_EQ(Values(score).front(), 1200);
    EXPECT_EQ(score.front().Rank, 1);
    EXPECT_TRUE(score.front().IsLocalPlayer);
    EXPECT_EQ(score.front().PlayerName, "Mina");
    // The time of the report varies between runs, so the length of the date text is compared, not
    // its content.
    EXPECT_EQ(score.front().Date.size(), std::string("yyyy-MM-dd HH:mm:ss").size());
    EXPECT_EQ(Values(Load(*games, "time")), (std::vector<std::int64_t>{58250, 61000, 70000}));
    bool ok = true;
    Load(*games, "quorvel.unknown", &ok);
    EXPECT_FALSE(ok);
}

// The file holds JSON cut off in the middle. Signing in and then reporting a score gives the
// service both a reason to read it and a reason to write, and the original bytes must still exist
// under the ".damaged" name afterwards.
TEST(PlatformLocalGamesService, ADamagedFileIsSetAsideAndNamedNotOverwrittenUnread) {
    TempDir dir;
    const fs::path file = dir.Path / LocalGamesService::FileName;
    {
        std::ofstream out(file);
        out << "{\"boards\": [1, 2";
    }
    // Has to exist before the service does, so that messages from reading the damaged file are
    // captured too.
    LogCapture log;
    auto games = SignedIn(file);
    Report(*games, "score", 400);
    EXPECT_TRUE(log.Contains(LogLevel::Error, LocalGamesService::FileName) ||
                log.Contains(LogLevel::Warning, LocalGamesService::FileName));
    const fs::path aside = dir.Path / (std::string(LocalGamesService::FileName) + ".damaged");
    ASSERT_TRUE(fs::exists(aside));
    EXPECT_EQ(ReadAll(aside), "{\"boards\": [1, 2");
}

TEST(PlatformLocalSocialSdk, AppEventsGoToTheLogOneLineEachAndSurviveARestart) {
    TempDir dir;
    const fs::path file = dir.Path / LocalSocialSdk::FileName;
    {
        LocalSocialSdk social(file);
        bool ready = false;
        social.Init([&ready](bool ok) { ready = ok; });
        social.Step();
        ASSERT_TRUE(ready);
        social.ActivateApp();
        social.LogAppEvent("stage_clear", 3.0);
        social.Step();
    }
    LocalSocialSdk again(file);
    // Init takes a null callback when the caller does not need to hear about readiness.
    again.Init(nullptr);
    again.LogAppEvent("purchase", 1.5);
    again.Step();
    const std::string text = ReadAll(file);
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // Two lines come from the first instance and one from the second, which shows that a new
    // instance appends to the log and does not start it afresh.
    ASSERT_EQ(lines.size(), 3u) << text;
    EXPECT_NE(lines[0].find(LocalSocialSdk::ActivateAppEvent), std::string::npos);
    // The tabs are part of the search, so the event name has to be a whole field, followed by its
    // value.
    EXPECT_NE(lines[1].find("\tstage_clear\t3"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("\tpurchase\t1.5"), std::string::npos) << lines[2];
}
