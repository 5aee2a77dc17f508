#include "FuzzTargets.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "content/ContentErrors.h"
#include "content/JsonFile.h"
#include "data/AESEncryption.h"
#include "data/SaveContainer.h"
#include "data/SaveManager.h"
#include "data/SaveRecordRegistry.h"
#include "platform/core/Log.h"
#include "platform/storage/SettingsStore.h"
#include "stage/StageLayoutFormat.h"
#include "time/WorldTimeAnswer.h"

namespace Quorvel::Fuzz {

namespace {

std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// One scratch directory for the process, for the readers that read files.
const std::filesystem::path& Scratch() {
    static const std::filesystem::path dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "quorvel-fuzz-XXXXXX").string();
        return std::filesystem::path(::mkdtemp(pattern.data()) ? pattern : ".");
    }();
    return dir;
}

}  // namespace

void SaveReader(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = Text(data, size);
    const SaveRecordRegistry& registry = SaveRecordRegistry::Default();
    for (const ESaveData key : registry.Keys()) {
        const std::string fileName = SaveManager::KeyToPath(key);
        // The raw bytes as a whole file, as a container of them, and as a document enciphered for the file.
        if (auto text = SaveContainer::Read(bytes)) {
            if (auto plain = AESEncryption::Decrypt(*text, fileName)) (void)(*registry.Find(key))(*plain);
        }
        (void)(*registry.Find(key))(std::string(bytes));
    }
}

void SettingsReader(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = Scratch() / "settings.json";
    std::error_code ec;
    std::filesystem::remove(file.string() + ".damaged", ec);
    {
        // A plain write: the store's own reading is under test, and a flush to disk per input would be slow.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out) return;
    }
    Engine::SettingsStore store(file);
    (void)store.GetInt("gamemode", 0);
}

void ContentReader(const std::uint8_t* data, std::size_t size) {
    ContentErrors errors;
    if (auto root = ParseJsonText(std::string(Text(data, size)), "stages/ST_FUZZ.asset", "", errors)) {
        (void)ReadStageDesign(*root, "stages/ST_FUZZ.asset", errors);
    }
}

void TimeAnswer(const std::uint8_t* data, std::size_t size) {
    std::string error;
    (void)WorldTimeAnswer::Parse(Text(data, size), Engine::TimeSpan(9, 0, 0), error);
}

}  // namespace Quorvel::Fuzz
