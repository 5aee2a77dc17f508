/*
 * Loads the leaderboard identifiers and translates between chapters and boards in both directions.
 * Loading from the content directory passes through the text loader, so both routes apply the same
 * member checks. The array index is the chapter number, and slot 0 stays empty. An empty string
 * stands for a board that is not configured, which both lookups have to allow for.
 */
#include "content/LeaderboardIds.h"

#include "content/ContentDirectory.h"
#include "content/JsonContent.h"
#include "platform/core/Log.h"

namespace Quorvel {

namespace {
constexpr std::string_view Category = "Content";
}

const std::string& LeaderboardIds::TimeAttackOf(EChapter chapter) const {
    // The function returns a reference, so the empty answer needs storage that outlives the call.
    static const std::string none;
    const int number = static_cast<int>(chapter);
    // With seven slots, chapters 1 to 6 pass; 0, negative and larger values get the empty string.
    if (number < 1 || number >= static_cast<int>(TimeAttack.size())) return none;
    return TimeAttack[static_cast<std::size_t>(number)];
}

EChapter LeaderboardIds::ChapterOf(std::string_view id) const {
    for (std::size_t chapter = 1; chapter < TimeAttack.size(); ++chapter) {
        // Unconfigured slots are empty too, so without the empty check an empty id would match the
        // first of them.
        if (!id.empty() && TimeAttack[chapter] == id) return static_cast<EChapter>(chapter);
    }
    return EChapter::Chapter0;
}

LeaderboardIds LeaderboardIds::LoadFromText(std::string_view text, std::string_view sourceName) {
    LeaderboardIds ids;
    const auto doc = JsonContent::Parse(text, sourceName, Category);
    if (!doc) return ids;
    const std::string source(sourceName);
    ids.HighScore = JsonContent::ReadString(*doc, "HighScoreLeaderboard", "", source, Category);
    const auto boards = doc->find("TimeAttackLeaderboards");
    if (boards == doc->end()) {
        Engine::Log::Error(Category, "{}: TimeAttackLeaderboards is missing; no chapter's time is reported", source);
        // The high score identifier read above is kept; only the chapter boards stay empty.
        return ids;
    }
    if (!boards->is_object()) {
        Engine::Log::Error(Category, "{}: TimeAttackLeaderboards must map chapter names to identifiers", source);
        return ids;
    }
    for (std::size_t chapter = 1; chapter < ids.TimeAttack.size(); ++chapter) {
        const std::string key = "Chapter" + std::to_string(chapter);
        // The source name is extended so that a message about a key such as "Chapter3" also names
        // the object holding it.
        ids.TimeAttack[chapter] =
            JsonContent::ReadString(*boards, key, "", source + " TimeAttackLeaderboards", Category);
        if (ids.TimeAttack[chapter].empty())
            Engine::Log::Error(
                Category, "{}: TimeAttackLeaderboards.{} is missing; that chapter's time is not reported", source, key);
    }
    return ids;
}

LeaderboardIds LeaderboardIds::LoadFromContent() {
    const std::string path = ContentDirectory::PathOf(File);
    const auto doc = JsonContent::ReadFile(path, Category);
    if (!doc) return {};
    // The parsed document is turned back into text to reuse LoadFromText; messages from there on
    // name the bare file name, not the full path.
    return LoadFromText(doc->dump(), File);
}

}  // namespace Quorvel
