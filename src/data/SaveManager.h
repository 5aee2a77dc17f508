#pragma once
// Records to save files and back: a record's document text, enciphered with
// its file's name as the key, in the one-string container under
// "<key name lower-cased>.sav" in the data directory.
//
// Nothing is cached: every Load reads its file, every Save rewrites it whole.
// A load that fails for any reason gives nothing after logging the game's
// warning (and a second line saying what was wrong and where); the caller
// starts from a fresh record. A damaged file is moved aside as
// "<name>.damaged" at once, so the fresh record's first write loses nothing.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "data/ESaveData.h"
#include "data/SaveJson.h"
#include "data/SaveSystem.h"
#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataDirectory.h"

namespace Quorvel {

class SaveManager {
public:
    static constexpr std::string_view savefileExtensions = ".sav";
    static constexpr std::string_view InvalidDataWarning = "Invalid. Error occurs on loading data from saved file.";

    /// "<key name lower-cased>.sav", e.g. "ballskins.sav".
    static std::string KeyToPath(ESaveData key);

    /// Writes `record` under `key`. A failed write is logged and given back;
    /// the earlier file is left whole.
    template <class T>
    static Engine::FileResult Save(ESaveData key, const T& record) {
        return SavePlainText(Engine::DataDirectory::Path(), KeyToPath(key), ToSaveJson(record));
    }

    /// The record stored under `key`, or nothing (with the warning logged).
    template <class T>
    static std::optional<T> Load(ESaveData key) {
        const std::string fileName = KeyToPath(key);
        const std::filesystem::path directory = Engine::DataDirectory::Path();
        SaveFileText text = LoadPlainText(directory, fileName);
        if (text.Status != ESaveFileRead::Read) {
            LogLoadFailure(text);
            if (text.Status == ESaveFileRead::Damaged) KeepAside(directory, fileName);
            return std::nullopt;
        }
        std::string error;
        auto record = FromSaveJson<T>(text.Text, &error);
        if (!record) {
            LogLoadFailure(InvalidContent(directory, fileName, error));
            KeepAside(directory, fileName);
            return std::nullopt;
        }
        return record;
    }

    // The text layer, for the save tools: the same steps on any directory.

    /// Enciphers `json` with `fileName` as key and writes the file.
    static Engine::FileResult SavePlainText(const std::filesystem::path& directory, std::string_view fileName,
                                            std::string_view json);
    /// The deciphered document text of the file, or the reason there is none.
    static SaveFileText LoadPlainText(const std::filesystem::path& directory, std::string_view fileName);
    /// A Damaged result for a document that does not read as its record.
    static SaveFileText InvalidContent(const std::filesystem::path& directory, std::string_view fileName,
                                       std::string_view error);
    /// Moves a damaged save to "<name>.damaged" ("<name>.damaged2", ... when
    /// that is taken) before anything can write over it, and notes it for the
    /// player's notice. False when it cannot be moved.
    static bool KeepAside(const std::filesystem::path& directory, std::string_view fileName);
    /// The warning lines the game logs for a failed load.
    static void LogLoadFailure(const SaveFileText& failure);
    /// The game's warning line for a failed load: the missing-file or the invalid-data text.
    static std::string WarningFor(const SaveFileText& failure);
};

}  // namespace Quorvel
