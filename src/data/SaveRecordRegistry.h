#pragma once
// Which record type each save file holds, for the save tools: a file's
// document is read into the game's own record and written back, exactly as
// the player data and the records of play load it.

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/ESaveData.h"
#include "data/SaveJson.h"
#include "data/SaveManager.h"

namespace Quorvel {

struct SaveRecordCheck {
    bool Ok = false;
    std::string Json;   // the record written back, when Ok
    std::string Error;  // what is wrong and where, otherwise
};

class SaveRecordRegistry {
public:
    using Loader = std::function<SaveRecordCheck(std::string_view document)>;

    /// Files of `key` are read as `T` from now on (replacing an earlier entry).
    template <class T>
    void Register(ESaveData key) {
        loaders[key] = [](std::string_view document) {
            std::string error;
            auto record = FromSaveJson<T>(document, &error);
            if (!record) return SaveRecordCheck{false, {}, std::move(error)};
            return SaveRecordCheck{true, ToSaveJson(*record), {}};
        };
    }

    /// The key whose file is named `fileName`, if one is registered.
    std::optional<ESaveData> KeyOfFile(std::string_view fileName) const;
    /// The loader of `key`, or null when none is registered.
    const Loader* Find(ESaveData key) const;
    /// The registered keys in key order.
    std::vector<ESaveData> Keys() const;

    /// The registry the tools use: the game's records, filled on first use.
    static SaveRecordRegistry& Default();
    /// A registry holding the game's record of each of the ten save files.
    static SaveRecordRegistry WithGameRecords();

private:
    std::map<ESaveData, Loader> loaders;
};

}  // namespace Quorvel
