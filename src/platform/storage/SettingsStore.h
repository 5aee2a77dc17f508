#pragma once
// The persistent settings store: string, integer and float values under keys,
// each read with a default. Every change is written atomically to
// "settings.json" in the data directory (or the file given).
// Each value keeps its kind: reading a key with another kind's getter gives
// that getter's default. A damaged file (malformed, too large, nested too
// deep, not a regular file) is kept as it is until the first change, which
// first moves it aside to "<file>.damaged" and then writes.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Quorvel::Engine {

class SettingsStore {
public:
    /// Loads `file` if it exists; a damaged file is logged and starts empty.
    explicit SettingsStore(std::filesystem::path file);

    /// The store of the data directory, created on first use.
    static SettingsStore& Default();
    /// Replaces the default store (tests, --data-dir); reloads from the new directory.
    static void ResetDefault();

    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    bool HasKey(std::string_view key) const;

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes now; called by every setter, exposed for explicit flushing.
    /// A failed write is logged; the values stay in memory.
    bool Save();
    const std::filesystem::path& FilePath() const { return file; }

private:
    using Value = std::variant<std::string, int, float>;
    void Load();
    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);

    std::filesystem::path file;
    std::map<std::string, Value, std::less<>> values;
    // The file could not be used: it is moved aside before the first write.
    bool damaged = false;
};

}  // namespace Quorvel::Engine
