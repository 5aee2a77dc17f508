/*
 * Resolves term keys through per-language tables that are filled from disk when a language is
 * first needed. EnsureLoaded consults two records, the loaded tables and the files already tried,
 * so a file that failed is not read again on each lookup. File text and text handed in by a caller
 * go through the same Parse into the same tables. SetLanguage changes the current language only
 * once its table exists.
 */
#include "platform/ui/Localization.h"

#include <cassert>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/host/ContentPaths.h"
#include "platform/storage/BoundedJson.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/UISystem.h"

namespace Quorvel::Engine {

Localization::Localization(std::string dir) : directory(std::move(dir)) {}

std::string Localization::Directory() const {
    return directory.empty() ? ContentPath("locale").string() : directory;
}

void Localization::UseSettings(SettingsStore& store, std::string_view defaultLanguage) {
    const std::string stored = store.GetString("lang", defaultLanguage);
    // A second try is pointless when the stored language is already the default.
    if (!SetLanguage(stored) && stored != defaultLanguage) SetLanguage(defaultLanguage);
    // Installed after the initial switch, so this callback does not write that switch back. It
    // holds a reference, so the store must live as long as the callback can run.
    persist = [&store](const std::string& lang) { store.SetString("lang", lang); };
}

Localization& Localization::Current() {
    UISystem* ui = UISystem::Of(Runtime::Current());
    assert(ui && "Localization::Current: the current Runtime has no UISystem");
    return ui->Locale();
}

const Localization::Table* Localization::Find(std::string_view lang) const {
    auto it = tables.find(lang);
    return it == tables.end() ? nullptr : &it->second;
}

bool Localization::Parse(std::string_view lang, std::string_view jsonText, std::string_view sourceName) const {
    std::string error;
    std::optional<nlohmann::json> parsed = BoundedJson::Parse(jsonText, &error);
    if (!parsed) {
        Log::Error("Locale", "{}: not valid JSON ({})", sourceName, error);
        return false;
    }
    const nlohmann::json doc = std::move(*parsed);
    if (!doc.is_object()) {
        Log::Error("Locale", "{}: the top level must be an object of \"term\": \"text\"", sourceName);
        return false;
    }
    // Reached only after both checks, so rejected text leaves no table behind. An empty object
    // still creates one and counts as loaded. Terms merge into an existing table: equal keys are
    // replaced, others stay.
    Table& table = tables[std::string(lang)];
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (!it.value().is_string()) {
            Log::Error("Locale", "{}: term \"{}\" is not a string; skipped", sourceName, it.key());
            // One bad term does not reject the rest, and the result is still true.
            continue;
        }
        table[it.key()] = it.value().get<std::string>();
    }
    return true;
}

bool Localization::EnsureLoaded(std::string_view lang) const {
    // Terms added through LoadFromText also satisfy this check, after which the language's file is
    // not read.
    if (Find(lang)) return true;
    if (attempted.count(lang)) return false;
    // Recorded before reading, so a read failure and a parse failure both count as tried.
    attempted.emplace(lang);
    const std::string path = Directory() + "/" + std::string(lang) + ".json";
    std::string error;
    const std::optional<std::string> text = BoundedFile::ReadText(path, BoundedFile::ContentBytes, &error);
    if (!text) {
        Log::Error("Locale", "cannot read the language file: {}", error);
        return false;
    }
    return Parse(lang, *text, path);
}

bool Localization::SetLanguage(std::string_view lang) {
    if (lang.empty()) {
        Log::Error("Locale", "SetLanguage: empty language code; keeping \"{}\"", language);
        return false;
    }
    if (!EnsureLoaded(lang)) {
        Log::Error("Locale", "language \"{}\" is not available; keeping \"{}\"", lang, language);
        return false;
    }
    // The result is ignored: a missing fallback does not block the switch.
    if (lang != FallbackLanguage) EnsureLoaded(FallbackLanguage);
    const bool changed = language != lang;
    language = std::string(lang);
    if (changed) {
        // Stored before the event is raised, so handlers run with the choice already persisted.
        // Selecting the current language again does neither, yet returns true.
        if (persist) persist(language);
        OnLanguageChanged.Invoke(language);
    }
    return true;
}

bool Localization::Has(std::string_view term) const {
    EnsureLoaded(language);
    EnsureLoaded(FallbackLanguage);
    for (std::string_view lang : {std::string_view(language), FallbackLanguage}) {
        if (const Table* t = Find(lang); t && t->find(term) != t->end()) return true;
    }
    return false;
}

std::string Localization::Get(std::string_view term) const {
    EnsureLoaded(language);
    EnsureLoaded(FallbackLanguage);
    // The current language wins: a term present in both tables gives its text, and one present
    // only in the fallback gives the fallback's.
    for (std::string_view lang : {std::string_view(language), FallbackLanguage}) {
        if (const Table* t = Find(lang)) {
            if (auto it = t->find(term); it != t->end()) return it->second;
        }
    }
    // Keyed by term alone, so a term missing in several languages is logged once, with the
    // language current at that time.
    if (!warned.count(term)) {
        warned.emplace(term);
        Log::Warning("Locale", "missing term \"{}\" (language \"{}\")", term, language);
    }
    return std::string(term);
}

}  // namespace Quorvel::Engine
