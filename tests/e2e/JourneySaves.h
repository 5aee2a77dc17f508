#pragma once
// Data directories for journeys, written the way the game itself writes them
// (its own save writer), so a journey starts where a real player would.

#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>

#include "app/GameHarness.h"
#include "data/ChapterRecord.h"
#include "data/SaveJson.h"
#include "data/SaveManager.h"

namespace Quorvel::Testing {

/// A fresh directory, removed at the end of the test.
struct JourneyDataDir {
    std::filesystem::path Path = App::GameHarness::FreshDataDirectory();
    ~JourneyDataDir() {
        std::error_code ec;
        std::filesystem::remove_all(Path, ec);
    }
};

/// A player back after the tutorial: it is cleared and chapter 1 is open, so the game opens on the lobby.
inline void WriteReturningPlayer(const std::filesystem::path& dir) {
    ChapterRecord chapters;
    chapters.ListCleared = {EChapter::Chapter0};
    chapters.ListOpened = {EChapter::Chapter0, EChapter::Chapter1};
    chapters.HighestChapter = EChapter::Chapter1;
    const auto written =
        SaveManager::SavePlainText(dir, SaveManager::KeyToPath(ESaveData::PlayChapter), ToSaveJson(chapters));
    ASSERT_TRUE(written.ok) << "could not write the chapter record in " << dir;
}

}  // namespace Quorvel::Testing
