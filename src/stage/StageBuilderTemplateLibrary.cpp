/*
 * Loads the editor's enemy templates from a JSON file and finds them by slot. LoadFromFile keeps
 * going past a bad entry, records its problems and leaves it out, so the caller gets the readable
 * templates and has to look at the errors to learn whether some are absent. Each enemy record goes
 * through the stage layout reader, which keeps both formats the same.
 */
#include "stage/StageBuilderTemplateLibrary.h"

#include <fmt/format.h>

#include <set>

#include "content/JsonFieldReader.h"
#include "content/JsonFile.h"
#include "stage/StageLayoutFormat.h"

namespace Quorvel {

const IndexedEnemyTemplate* StageBuilderTemplateLibrary::Get(EIndexedEnemy index) const {
    for (const IndexedEnemyTemplate& entry : IndexedEnemyTemplates) {
        if (entry.Index == index) return &entry;
    }
    return nullptr;
}

StageBuilderTemplateLibrary StageBuilderTemplateLibrary::LoadFromFile(const std::filesystem::path& path,
                                                                      const std::string& label, ContentErrors& errors) {
    StageBuilderTemplateLibrary library;
    auto root = ReadJsonFile(path, label, errors);
    // An unreadable file gives an empty library, not an exception from this function; Get then
    // returns null for each slot.
    if (!root) return library;
    JsonFieldReader r(*root, label, "", errors);
    r.RejectUnknown({"IndexedEnemyTemplates"});
    const Json* list = r.Array("IndexedEnemyTemplates", FieldNeed::Required);
    if (list == nullptr) return library;
    std::set<EIndexedEnemy> seen;
    for (std::size_t i = 0; i < list->size(); ++i) {
        JsonFieldReader entry((*list)[i], label, r.ElementPath("IndexedEnemyTemplates", i), errors);
        entry.RejectUnknown({"Index", "Name", "EnemyTemplate"});
        auto index = entry.ParseEnumOr("Index", EIndexedEnemy::_1, FieldNeed::Required);
        std::string name = entry.String("Name");
        const Json* enemy = entry.Member("EnemyTemplate", FieldNeed::Required);
        // Tested only after all members were read, so one pass reports the problems of each of
        // them.
        if (!index || enemy == nullptr) continue;
        // The slot is claimed before its enemy record is read, so a later entry for it counts as a
        // second one even if the first fails below.
        if (!seen.insert(*index).second) {
            entry.Error("Index",
                        fmt::format("slot {} has a second template; only the first is used", EnumName(*index)));
            continue;
        }
        // An enemy record is read the way a layout's are, so its problems read alike.
        const std::size_t before = errors.Count();
        const StageDesignData wrapped =
            ReadStageDesign(Json{{"ListEnemySetups", Json::array({*enemy})}}, label, errors);
        // The emptiness test also protects the front() call below.
        if (wrapped.ListEnemySetups.empty() || errors.Count() != before) {
            errors.Add(label, entry.FieldPath("EnemyTemplate"), "the enemy record does not read; the slot stays empty");
            continue;
        }
        library.IndexedEnemyTemplates.push_back({*index, std::move(name), wrapped.ListEnemySetups.front()});
    }
    return library;
}

}  // namespace Quorvel
