/*
 * Turns record text into save files and back, with each file's name doubling as its cipher key.
 * Saving enciphers the text and hands it to SaveSystem; loading runs the other way, and a failure
 * at either step comes back as a status with a reason instead of an exception. Load in the header
 * chains these functions: read, log the failure, then move a damaged file aside.
 */
#include "data/SaveManager.h"

#include <fmt/format.h>

#include <cassert>
#include <cctype>
#include <system_error>

#include "data/AESEncryption.h"
#include "data/PlayDataManagerState.h"
#include "state/GameState.h"

namespace Quorvel {

std::string SaveManager::KeyToPath(ESaveData key) {
    std::string name(EnumName(key));
    assert(!name.empty() && "SaveManager::KeyToPath: the key is not a value of ESaveData");
    // The cast to unsigned char is needed because std::tolower is undefined for negative char
    // values.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    name += savefileExtensions;
    return name;
}

Engine::FileResult SaveManager::SavePlainText(const std::filesystem::path& directory, std::string_view fileName,
                                              std::string_view json) {
    Engine::FileResult result = SaveSystem::Save(directory, fileName, AESEncryption::Encrypt(json, fileName));
    if (!result.ok) Engine::Log::Error("Save", "saving {} failed: {}", fileName, result.error);
    return result;
}

SaveFileText SaveManager::LoadPlainText(const std::filesystem::path& directory, std::string_view fileName) {
    SaveFileText read = SaveSystem::Read(directory, fileName);
    // Missing and Damaged pass through untouched, so the caller still sees the file layer's own
    // reason.
    if (read.Status != ESaveFileRead::Read) return read;
    std::string error;
    // Deciphering needs the same name the file was saved under, since that name is the key.
    auto plain = AESEncryption::Decrypt(read.Text, fileName, &error);
    if (!plain) return InvalidContent(directory, fileName, error);
    return {ESaveFileRead::Read, std::move(*plain), {}};
}

SaveFileText SaveManager::InvalidContent(const std::filesystem::path& directory, std::string_view fileName,
                                         std::string_view error) {
    std::string dir = directory.string();
    // Dropping one trailing slash makes "saves" and "saves/" both report "saves/x.sav".
    if (!dir.empty() && dir.back() == '/') dir.pop_back();
    return {ESaveFileRead::Damaged, {}, fmt::format("{}/{}: {}", dir, fileName, error)};
}

std::string SaveManager::WarningFor(const SaveFileText& failure) {
    // A missing file's reason already is the game's warning line.
    if (failure.Status == ESaveFileRead::Missing) return failure.Error;
    return std::string(InvalidDataWarning);
}

bool SaveManager::KeepAside(const std::filesystem::path& directory, std::string_view fileName) {
    const std::filesystem::path path = directory / std::string(fileName);
    std::error_code ec;
    std::filesystem::path aside;
    for (int n = 1; n <= 99; ++n) {
        aside = directory / (n == 1 ? fmt::format("{}.damaged", fileName) : fmt::format("{}.damaged{}", fileName, n));
        // Takes the first free name: "x.sav.damaged", then "x.sav.damaged2" and so on.
        // symlink_status does not follow links, so even a dangling link counts as taken.
        if (!std::filesystem::exists(std::filesystem::symlink_status(aside, ec))) break;
    }
    std::filesystem::rename(path, aside, ec);
    if (ec) {
        // The file stays where it is; the game plays on without it, and every
        // later write replaces it only through a complete new file.
        Engine::Log::Error("Save", "cannot keep the damaged {} aside as {}: {}", path.string(), aside.string(),
                           ec.message());
        return false;
    }
    Engine::Log::Warning("Save", "the damaged {} is kept as {}", fileName, aside.filename().string());
    // Noting the file for the player is optional: with no current game state, or no player data in
    // it, the move still counts as done.
    if (GameState* state = GameState::CurrentOrNull()) {
        if (auto* data = state->Find<PlayDataManagerState>()) data->KeptAsideSaves.emplace_back(fileName);
    }
    return true;
}

void SaveManager::LogLoadFailure(const SaveFileText& failure) {
    Engine::Log::Warning("Save", "{}", WarningFor(failure));
    if (failure.Status == ESaveFileRead::Damaged) Engine::Log::Warning("Save", "{}", failure.Error);
}

}  // namespace Quorvel
