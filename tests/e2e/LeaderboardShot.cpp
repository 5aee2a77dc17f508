// Writes a PNG of the leaderboard screen in one language (not a test): a
// returning player with a high score opens the board from the lobby.
//   leaderboard_shot OUT_DIR LANG

#include <cstdio>
#include <filesystem>
#include <string>

#include "ShotFiles.h"
#include "app/JourneyDriver.h"
#include "data/HighScorePlayData.h"
#include "e2e/JourneySaves.h"

using namespace Quorvel;

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: leaderboard_shot OUT_DIR LANG\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    const std::string lang = argv[2];
    std::filesystem::create_directories(out);
    Testing::JourneyDataDir dir;
    Testing::WriteReturningPlayer(dir.Path);
    HighScorePlayData scores;
    scores.NormalHighScore = 123456;
    Testing::WriteSave(dir.Path, ESaveData::HighScore, scores);
    App::JourneyDriver driver({.DataDir = dir.Path, .Language = lang, .Offscreen = true});
    const std::filesystem::path path = out / ("leaderboard_" + lang + ".png");
    const App::JourneyResult r = driver.Run("tap LeaderboardButton\nuntil 123,456 120\nwait 30\nshot " + path.string());
    if (!r) std::fprintf(stderr, "%s\n", r.Describe().c_str());
    return r && Testing::ReportShot(true, path) ? 0 : 1;
}
