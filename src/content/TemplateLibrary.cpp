/*
 * Loads the table of template names from JSON and answers lookups by enumeration value. Both load
 * methods parse first and call Fill only on success, so a document that cannot be read leaves the
 * present contents in place. Fill reads the single names, then empties and rebuilds each list
 * through ForEachEntry, adding an entry only when its key fields and its template name are all
 * valid. The getters scan those lists in document order through the local Find and return
 * references into them, so a returned name must not be held across another load.
 */
#include "content/TemplateLibrary.h"

#include <optional>

#include "content/JsonContent.h"
#include "platform/core/Log.h"

namespace Quorvel {

namespace {
constexpr std::string_view Category = "Library";
// Find returns a reference, so the miss value needs storage that outlives the call.
const std::string NoTemplate;

using nlohmann::json;

// Only a text is accepted here; a number is refused even if it matches an enumerator. A missing or
// mistyped field and an unknown name get separate messages, and both give nothing, which makes the
// caller drop the entry.
template <class E>
std::optional<E> ReadEnum(const json& entry, const char* key, std::string_view source, const std::string& where) {
    auto it = entry.find(key);
    if (it == entry.end() || !it->is_string()) {
        Engine::Log::Error(Category, "{}: {}.{} must be a name; entry skipped", source, where, key);
        return std::nullopt;
    }
    auto value = ParseEnum<E>(it->get<std::string>());
    if (!value) {
        Engine::Log::Error(Category, "{}: {}.{} '{}' is not a known name; entry skipped", source, where, key,
                           it->get<std::string>());
    }
    return value;
}

// An empty name is refused at load time, because an empty string is what a failed lookup returns.
std::optional<std::string> ReadTemplate(const json& entry, std::string_view source, const std::string& where) {
    auto it = entry.find("Template");
    if (it == entry.end() || !it->is_string() || it->get<std::string>().empty()) {
        Engine::Log::Error(Category, "{}: {}.Template must be a template name; entry skipped", source, where);
        return std::nullopt;
    }
    return it->get<std::string>();
}

/// Calls `read(entry, where)` for every object of the array member `key`.
template <class F>
void ForEachEntry(const json& doc, const char* key, std::string_view source, F&& read) {
    auto it = doc.find(key);
    // An absent list is not an error: nothing is read and no line is logged.
    if (it == doc.end()) return;
    if (!it->is_array()) {
        Engine::Log::Error(Category, "{}: field '{}' must be an array", source, key);
        return;
    }
    for (std::size_t i = 0; i < it->size(); ++i) {
        // Builds the position used in messages: the third gimmick is "Gimmicks[2]", and a bad
        // field in it is reported as Gimmicks[2].GimmickType.
        const std::string where = std::string(key) + "[" + std::to_string(i) + "]";
        if (!(*it)[i].is_object()) {
            Engine::Log::Error(Category, "{}: {} must be an object; entry skipped", source, where);
            // One bad element does not end the loop; those after it are still read and keep their
            // own index.
            continue;
        }
        read((*it)[i], where);
    }
}

// A linear scan in list order, so of two entries with the same key the earlier one wins and the
// later one is never returned. The result refers to the entry's own string, not to a copy.
template <class Entry, class Match>
const std::string& Find(const std::vector<Entry>& list, Match&& match, std::string_view what) {
    for (const Entry& e : list) {
        if (match(e)) return e.Template;
    }
    Engine::Log::Error(Category, "no template for {}", what);
    return NoTemplate;
}
}  // namespace

// The description is formatted before Find runs, so its cost is paid on a hit as well as on a
// miss.
const std::string& TemplateLibrary::GetGimmick(EGimmickType type) const {
    return Find(
        Gimmicks, [&](const GimmickEntry& e) { return e.GimmickType == type; },
        fmt::format("gimmick {}", EnumName(type)));
}

const std::string& TemplateLibrary::GetEnemyCell(EEnemyShape shape) const {
    return Find(
        EnemyCells, [&](const EnemyCellEntry& e) { return e.EnemyShape == shape; },
        fmt::format("enemy cell {}", EnumName(shape)));
}

const std::string& TemplateLibrary::GetEnemyController(EEnemyType type) const {
    return Find(
        EnemyController_, [&](const EnemyControllerEntry& e) { return e.EnemyType == type; },
        fmt::format("enemy controller {}", EnumName(type)));
}

// Shape and part form the key together, so the same part may have a different template for each
// shape.
const std::string& TemplateLibrary::GetEnemyPart(EEnemyShape shape, EEnemyPart part) const {
    return Find(
        EnemyParts_, [&](const EnemyPartEntry& e) { return e.EnemyShape == shape && e.EnemyPart == part; },
        fmt::format("enemy part {} of {}", EnumName(part), EnumName(shape)));
}

bool TemplateLibrary::LoadFromFile(const std::string& path) {
    auto doc = JsonContent::ReadFile(path, Category);
    if (!doc) return false;
    Fill(*doc, path);
    return true;
}

bool TemplateLibrary::LoadFromText(std::string_view jsonText, std::string_view source) {
    auto doc = JsonContent::Parse(jsonText, source, Category);
    if (!doc) return false;
    Fill(*doc, source);
    return true;
}

// The fallback passed for each single name is empty, not the name held before, so a reload does
// not carry over old values.
void TemplateLibrary::Fill(const nlohmann::json& doc, std::string_view source) {
    MainBall_ = JsonContent::ReadString(doc, "MainBall", {}, source, Category);
    DisplayBall = JsonContent::ReadString(doc, "DisplayBall", {}, source, Category);
    CloneBall_ = JsonContent::ReadString(doc, "CloneBall", {}, source, Category);
    CutSceneBall = JsonContent::ReadString(doc, "CutSceneBall", {}, source, Category);
    WeakPointMarker = JsonContent::ReadString(doc, "WeakPointMarker", {}, source, Category);
    DottedLinePointer = JsonContent::ReadString(doc, "DottedLinePointer", {}, source, Category);

    // Each list is emptied before it is read. Otherwise a reload would append behind the old
    // entries, and the first-match lookup would go on returning the old names.
    Gimmicks.clear();
    ForEachEntry(doc, "Gimmicks", source, [&](const json& e, const std::string& where) {
        // Both fields are read before either is tested, so an entry with two mistakes has both
        // logged in one load.
        auto type = ReadEnum<EGimmickType>(e, "GimmickType", source, where);
        auto name = ReadTemplate(e, source, where);
        if (type && name) Gimmicks.push_back({*type, *name});
    });
    EnemyCells.clear();
    ForEachEntry(doc, "EnemyCells", source, [&](const json& e, const std::string& where) {
        auto shape = ReadEnum<EEnemyShape>(e, "EnemyShape", source, where);
        auto name = ReadTemplate(e, source, where);
        if (shape && name) EnemyCells.push_back({*shape, *name});
    });
    EnemyParts_.clear();
    ForEachEntry(doc, "EnemyParts", source, [&](const json& e, const std::string& where) {
        auto shape = ReadEnum<EEnemyShape>(e, "EnemyShape", source, where);
        auto part = ReadEnum<EEnemyPart>(e, "EnemyPart", source, where);
        auto name = ReadTemplate(e, source, where);
        // All three values must be present; a part without a valid shape could not be looked up.
        if (shape && part && name) EnemyParts_.push_back({*shape, *part, *name});
    });
    EnemyController_.clear();
    ForEachEntry(doc, "EnemyControllers", source, [&](const json& e, const std::string& where) {
        auto type = ReadEnum<EEnemyType>(e, "EnemyType", source, where);
        auto name = ReadTemplate(e, source, where);
        if (type && name) EnemyController_.push_back({*type, *name});
    });
}

}  // namespace Quorvel
