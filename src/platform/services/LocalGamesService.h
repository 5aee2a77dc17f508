#pragma once
// The games service of a desktop without a platform account: the player signs
// in to a local profile, and leaderboards are kept in one file of the data
// directory ("games-service.json"), written atomically after every change so a
// board survives restarts and a crash leaves the old or the new file.
//
// Each board keeps its best KeptEntries rows with the date each was reported;
// a board is defined with its order (a high score is better high, a time is
// better low). A report to a board that was not defined fails, as a platform
// service refuses an identifier it did not issue. A damaged file is kept aside
// as "<file>.damaged" before anything new is written, so nothing is lost.
//
// Answers arrive through Step, on the main thread, as a platform service's do.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/GamesService.h"
#include "platform/services/PlatformCallbackQueue.h"

namespace Quorvel::Engine {

enum class LeaderboardOrder { HigherIsBetter, LowerIsBetter };

class LocalGamesService final : public GamesService {
public:
    static constexpr const char* FileName = "games-service.json";
    static constexpr int KeptEntries = 10;

    /// `file`: where the profile and the boards live. `playerName`: the profile's name when one is created
    /// (empty: the login name of the environment, else "Player").
    explicit LocalGamesService(std::filesystem::path file, std::string playerName = {});
    ~LocalGamesService() override;

    void DefineBoard(const std::string& leaderboardId, LeaderboardOrder order);

    void Initialize() override { initialized = true; }
    void Authenticate(std::function<void(bool)> callback) override;
    bool IsAuthenticated() const override { return authenticated; }
    void ReportScore(const std::string& leaderboardId, std::int64_t value, std::function<void(bool)> callback) override;
    void ShowLeaderboard(const std::string& leaderboardId) override;
    void LoadScores(const std::string& leaderboardId, int maxEntries,
                    std::function<void(bool, std::vector<LeaderboardEntry>)> callback) override;
    void SetLeaderboardScreen(LeaderboardScreen* value) override { screen = value; }
    void Step() override;

    /// The signed-in profile's name; empty before sign-in.
    const std::string& PlayerName() const { return profileName; }
    const std::filesystem::path& FilePath() const { return file; }

private:
    struct Row {
        std::string Name;
        std::int64_t Value = 0;
        std::string Date;
    };

    /// Reads the file once; false (logged) when it cannot be used and must not be overwritten.
    bool EnsureLoaded();
    /// Parses `text`; empty, or what is wrong and where.
    std::string Parse(const std::string& text);
    bool Save();
    static bool Better(LeaderboardOrder order, const Row& a, const Row& b);

    std::filesystem::path file;
    std::string defaultName;
    std::string profileName;
    std::string profileSince;
    std::map<std::string, LeaderboardOrder> orders;
    /// Every board's rows, best first; rows of a board this run does not define are kept and written back.
    std::map<std::string, std::vector<Row>> rows;
    std::optional<std::string> damagedContent;
    PlatformCallbackQueue queue;
    LeaderboardScreen* screen = nullptr;
    bool initialized = false;
    bool loaded = false;
    bool authenticated = false;
};

}  // namespace Quorvel::Engine
