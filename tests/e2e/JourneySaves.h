#pragma once
// Data directories for journeys, written and read the way the game itself
// writes and reads them (its own save writer and reader), so a journey starts
// where a real player would and its result is what the game left on disk.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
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

/// Writes `record` as the game writes the save file of `key`.
template <class T>
void WriteSave(const std::filesystem::path& dir, ESaveData key, const T& record) {
    const auto written = SaveManager::SavePlainText(dir, SaveManager::KeyToPath(key), ToSaveJson(record));
    ASSERT_TRUE(written.ok) << "could not write " << SaveManager::KeyToPath(key) << " in " << dir;
}

/// The record in the save file of `key`, read as the game reads it; nothing, with the test failed, when the file
/// is missing or does not read as the record.
template <class T>
std::optional<T> ReadSave(const std::filesystem::path& dir, ESaveData key) {
    const std::string file = SaveManager::KeyToPath(key);
    const SaveFileText text = SaveManager::LoadPlainText(dir, file);
    if (text.Status != ESaveFileRead::Read) {
        ADD_FAILURE() << file << " does not read: " << text.Error;
        return std::nullopt;
    }
    std::string error;
    std::optional<T> record = FromSaveJson<T>(text.Text, &error);
    if (!record) ADD_FAILURE() << file << " does not read as its record: " << error;
    return record;
}

/// A player back after the tutorial: it is cleared and chapter 1 is open, so the game opens on the lobby.
inline void WriteReturningPlayer(const std::filesystem::path& dir) {
    ChapterRecord chapters;
    chapters.ListCleared = {EChapter::Chapter0};
    chapters.ListOpened = {EChapter::Chapter0, EChapter::Chapter1};
    chapters.HighestChapter = EChapter::Chapter1;
    WriteSave(dir, ESaveData::PlayChapter, chapters);
}

}  // namespace Quorvel::Testing
