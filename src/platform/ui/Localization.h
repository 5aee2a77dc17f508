#pragma once
// Translated texts by term key. Each language is a flat JSON object
// {"term": "text"} in <directory>/<lang>.json. Get looks the term up in the
// current language, then in English; a term found nowhere logs one warning
// and reads as its key. Changing the language raises OnLanguageChanged, and
// the persist callback (when set) stores the choice.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/Event.h"

namespace Quorvel::Engine {

class SettingsStore;

class Localization {
public:
    /// An empty directory means the "locale" folder of the content root.
    explicit Localization(std::string directory = "");

    /// The localization of the current Runtime's UI system.
    static Localization& Current();

    void SetDirectory(std::string directory) { this->directory = std::move(directory); }
    /// The folder language files are read from.
    std::string Directory() const;

    const std::string& CurrentLanguage() const { return language; }
    /// Loads and switches to `lang`; false (logged, nothing changed) when its file cannot be read.
    bool SetLanguage(std::string_view lang);
    /// Adds or replaces terms of a language from JSON text; errors name `sourceName` and the term.
    bool LoadFromText(std::string_view lang, std::string_view jsonText, std::string_view sourceName) {
        return Parse(lang, jsonText, sourceName);
    }

    std::string Get(std::string_view term) const;
    bool Has(std::string_view term) const;

    /// Called with the new language after every successful change.
    void SetPersistCallback(std::function<void(const std::string&)> callback) { persist = std::move(callback); }
    /// Switches to the language stored under "lang" in `store` (or `defaultLanguage`) and stores
    /// every later change there. A stored language without a file falls back to `defaultLanguage`.
    void UseSettings(SettingsStore& store, std::string_view defaultLanguage = FallbackLanguage);

    Event<const std::string&> OnLanguageChanged;

    static constexpr std::string_view FallbackLanguage = "en";

private:
    using Table = std::map<std::string, std::string, std::less<>>;
    bool EnsureLoaded(std::string_view lang) const;
    bool Parse(std::string_view lang, std::string_view jsonText, std::string_view sourceName) const;
    const Table* Find(std::string_view lang) const;

    std::string directory;
    std::string language{FallbackLanguage};
    // Language files load on first use, also from Get, hence mutable.
    mutable std::map<std::string, Table, std::less<>> tables;
    mutable std::set<std::string, std::less<>> attempted;
    mutable std::set<std::string, std::less<>> warned;
    std::function<void(const std::string&)> persist;
};

}  // namespace Quorvel::Engine
