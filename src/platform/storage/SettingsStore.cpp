/*
 * Holds settings in a map that is filled from a JSON file on construction and written back whole
 * after a change. Getters read only the map, so a failed write leaves memory ahead of the disk
 * until a later Save succeeds. Load and Save share the damaged flag: Load sets it when the file's
 * content cannot be used, and Save must move that file aside before it may write.
 */
#include "platform/storage/SettingsStore.h"

#include <cmath>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/BoundedFile.h"
#include "platform/storage/BoundedJson.h"
#include "platform/storage/DataDirectory.h"

namespace Quorvel::Engine {

namespace {

constexpr const char* kCategory = "Settings";

std::unique_ptr<SettingsStore>& DefaultSlot() {
    static std::unique_ptr<SettingsStore> store;
    return store;
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path file) : file(std::move(file)) {
    Load();
}

SettingsStore& SettingsStore::Default() {
    auto& slot = DefaultSlot();
    if (!slot) slot = std::make_unique<SettingsStore>(DataDirectory::Path() / "settings.json");
    return *slot;
}

// The new store is loaded before the old one is destroyed. References obtained earlier from
// Default() dangle afterwards and must be fetched again.
void SettingsStore::ResetDefault() {
    DefaultSlot() = std::make_unique<SettingsStore>(DataDirectory::Path() / "settings.json");
}

void SettingsStore::Load() {
    const BoundedFile::Result read = BoundedFile::Read(file, BoundedFile::SettingsBytes);
    // A first run has no file; damaged stays false, so the first Save writes without moving
    // anything.
    if (read.Failure == BoundedFile::EFailure::Missing) return;
    if (read.Failure == BoundedFile::EFailure::Unreadable) {
        // Unreadable (permissions): nothing to preserve that a later write
        // could destroy, since the write would fail as well.
        Log::Warning(kCategory, "settings file unreadable, starting empty: {}", read.Error);
        return;
    }
    if (!read.Bytes) {
        Log::Warning(kCategory, "settings file is damaged ({}); starting empty", read.Error);
        damaged = true;
        return;
    }

    std::string error;
    // The expected file is one flat object, so 16 levels are ample; MaxMembers keeps its default.
    const std::optional<nlohmann::json> root = BoundedJson::Parse(*read.Bytes, &error, {.MaxDepth = 16});
    if (!root || !root->is_object()) {
        Log::Warning(kCategory, "settings file '{}' is damaged ({}); starting empty", file.string(),
                     root ? "top level is not an object" : error);
        damaged = true;
        return;
    }

    for (const auto& [key, value] : root->items()) {
        if (value.is_string()) {
            // Only accepted values enter the map, and Save writes only the map, so a key ignored
            // here is gone from the file after the next save.
            values[key] = value.get<std::string>();
        } else if (value.is_number_integer() && value >= std::numeric_limits<int>::min() &&
                   value <= std::numeric_limits<int>::max()) {
            // The range test comes before the conversion: 3000000000 is an integer but does not
            // fit an int, so it ends in the warning below instead of wrapping.
            values[key] = value.get<int>();
        } else if (value.is_number_float()) {
            values[key] = static_cast<float>(value.get<double>());
        } else {
            Log::Warning(kCategory, "settings file '{}': key '{}' has an unusable value ({}); ignored", file.string(),
                         BoundedJson::Excerpt(key), BoundedJson::Describe(value));
        }
    }
}

template <class T>
const T* SettingsStore::Find(std::string_view key) const {
    // The map's transparent comparator accepts a string_view without building a string. get_if
    // gives null for another kind, which sends the getters to their default.
    auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto* v = Find<std::string>(key);
    return v ? *v : std::string(defaultValue);
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    const auto* v = Find<int>(key);
    return v ? *v : defaultValue;
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    const auto* v = Find<float>(key);
    return v ? *v : defaultValue;
}

// True for a value of any kind, so GetInt can still return its default for a key that exists.
bool SettingsStore::HasKey(std::string_view key) const {
    return values.find(key) != values.end();
}

// Replaces the kind along with the value: SetInt on a key that held a string leaves an int there.
void SettingsStore::Set(std::string_view key, Value value) {
    auto it = values.find(key);
    if (it == values.end()) {
        values.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
    Save();
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void SettingsStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    // JSON has no NaN or infinity; storing one would silently come back as nothing.
    if (!std::isfinite(value)) {
        Log::Warning(kCategory, "SetFloat('{}'): value {} is not finite; the old value is kept", key, value);
        return;
    }
    Set(key, value);
}

void SettingsStore::DeleteKey(std::string_view key) {
    auto it = values.find(key);
    // Deleting an absent key writes nothing, so a damaged file is not moved aside by it.
    if (it == values.end()) return;
    values.erase(it);
    Save();
}

void SettingsStore::DeleteAll() {
    values.clear();
    Save();
}

bool SettingsStore::Save() {
    if (damaged) {
        // Moved, not copied: a file too large to read or not a regular file
        // is kept aside just the same.
        std::filesystem::path aside = file;
        // Appends to the file name itself, giving "settings.json.damaged"; the /= operator would
        // add a path component.
        aside += ".damaged";
        std::error_code ec;
        std::filesystem::rename(file, aside, ec);
        // If the rename failed because the file has vanished, there is nothing to lose and saving
        // goes on. symlink_status does not follow links, so a dangling link still counts as
        // present.
        if (ec && std::filesystem::exists(std::filesystem::symlink_status(file, ec))) {
            // Refuse to overwrite the only copy of the damaged file.
            Log::Error(kCategory, "cannot keep damaged settings file aside as '{}', not saving", aside.string());
            return false;
        }
        Log::Warning(kCategory, "damaged settings file kept as '{}'", aside.string());
        // Cleared only once the old file is out of the way, so a refused save tries the move again
        // next time.
        damaged = false;
    }

    // Must start as an object: a default json is null, and an empty map would then be saved as
    // "null", which Load treats as damaged.
    nlohmann::json root = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        // Writes the kind actually held. A float 2 is dumped as 2.0 and an int 2 as 2, so each
        // loads back as its own kind.
        std::visit([&root, &key](const auto& v) { root[key] = v; }, value);
    }
    // With the replace handler, invalid UTF-8 in a string becomes the replacement character; the
    // default handler would throw.
    const std::string text = root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    FileResult result = AtomicFile::Write(file, text + "\n");
    if (!result.ok) {
        Log::Error(kCategory, "cannot save settings: {}", result.error);
        return false;
    }
    return true;
}

}  // namespace Quorvel::Engine
