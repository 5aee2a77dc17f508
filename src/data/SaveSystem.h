#pragma once
// The file layer of the save files: the one-string container, read from and
// written to a directory (the data directory unless a caller names another,
// as the save tools do). Writes go through AtomicFile, so a failed write
// leaves the earlier file whole.

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/storage/AtomicFile.h"

namespace Quorvel {

enum class ESaveFileRead { Read, Missing, Damaged };

struct SaveFileText {
    ESaveFileRead Status = ESaveFileRead::Missing;
    std::string Text;   // the container's string when Status is Read
    std::string Error;  // what is wrong and where, otherwise
};

class SaveSystem {
public:
    /// The data directory + "/" + `fileName`.
    static std::filesystem::path FilePath(std::string_view fileName);

    /// Replaces the file `fileName` in the data directory with a container
    /// holding `text`. A failure is given back to the caller, not handled.
    static Engine::FileResult Save(std::string_view fileName, std::string_view text);
    static Engine::FileResult Save(const std::filesystem::path& directory, std::string_view fileName,
                                   std::string_view text);

    /// The container's string, or the empty string after a warning: "File Not
    /// Found in <path>" for a missing file, the invalid-data warning for a
    /// damaged one.
    static std::string Load(std::string_view fileName);

    /// The container's string with the reason when there is none; logs nothing.
    static SaveFileText Read(const std::filesystem::path& directory, std::string_view fileName);

    static constexpr std::string_view FileNotFoundWarning = "File Not Found in ";
};

}  // namespace Quorvel
