#pragma once
// The leaderboard identifiers the games service issued for this game: one
// board of the normal-mode high score and one of the best time-attack time of
// each chapter, read from content/services.json:
//   {"HighScoreLeaderboard": "...", "TimeAttackLeaderboards": {"Chapter1": "...", ..., "Chapter6": "..."}}
// A missing or malformed member is logged with the file and field and left
// empty; a report to an empty identifier is refused by the service.

#include <array>
#include <string>
#include <string_view>

#include "types/EChapter.h"

namespace Quorvel {

struct LeaderboardIds {
    static constexpr std::string_view File = "services.json";

    std::string HighScore;
    /// By chapter number; the tutorial chapter (0) has none.
    std::array<std::string, 7> TimeAttack;

    /// The board of `chapter`'s best time; empty for the tutorial chapter.
    const std::string& TimeAttackOf(EChapter chapter) const;
    /// The chapter whose time-attack board `id` is, or Chapter0 when it is none of them.
    EChapter ChapterOf(std::string_view id) const;

    static LeaderboardIds LoadFromText(std::string_view text, std::string_view sourceName);
    /// content/services.json of the game's content directory.
    static LeaderboardIds LoadFromContent();
};

}  // namespace Quorvel
