/*
 * Turns the quest goal file into a table that has an entry for every quest kind, even when the
 * file is damaged or missing. Install reads the text and hands it to LoadFromText, which keeps the
 * usable entries, repairs bad goals and fills the gaps; the result is then shared through Library
 * as const data. Get serves the lookups and also finds duplicates and gaps during loading.
 */
#include "progression/QuestData.h"

#include "content/ContentDirectory.h"
#include "content/Library.h"
#include "content/ProgressionContent.h"
#include "platform/storage/BoundedFile.h"

namespace Quorvel {

const QuestData* QuestDataLibrary::Get(EQuest quest) const {
    for (const QuestData& d : Data) {
        if (d.Quest == quest) return &d;
    }
    return nullptr;
}

// The fallback of 1 keeps the goal above zero, which matters because the quest rows divide by it.
int QuestDataLibrary::RequiredOf(EQuest quest) const {
    const QuestData* d = Get(quest);
    return d ? d->Required : 1;
}

QuestDataLibrary QuestDataLibrary::LoadFromText(std::string_view text, const std::string& sourceName) {
    ProgressionContent read(sourceName);
    QuestDataLibrary library;
    const auto doc = read.Parse(text);
    if (const nlohmann::json* list = doc ? read.Array(*doc, "Data", "", true) : nullptr) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::string where = "Data[" + std::to_string(i) + "]";
            const nlohmann::json& o = (*list)[i];
            const auto quest = read.Enum<EQuest>(o, "Quest", where);
            if (!quest) continue;
            // The first entry for a kind wins; without this check Data would hold a second one
            // that Get never reaches.
            if (library.Get(*quest)) {
                read.Error(where, "Quest", "repeats a quest listed before; this entry is ignored");
                continue;
            }
            QuestData d;
            d.Quest = *quest;
            d.Required = read.Int(o, "Required", 1, where);
            if (d.Required < 1) {
                read.Error(where, "Required", "must be at least 1; 1 is used");
                d.Required = 1;
            }
            d.LocalizeKey = read.String(o, "LocalizeKey", "QUEST_" + std::string(EnumName(*quest)), where);
            d.Icon = read.String(o, "Icon", "", where);
            library.Data.push_back(d);
        }
    }
    // Runs after the whole list is read, so a kind whose entries were all skipped above gets its
    // default here too.
    for (const auto& entry : EnumEntries<EQuest>()) {
        if (library.Get(entry.value)) continue;
        Engine::Log::Error(ProgressionContent::Category, "{}: quest {} has no goal; it completes after one event",
                           sourceName, entry.name);
        library.Data.push_back({entry.value, 1, "QUEST_" + std::string(entry.name), ""});
    }
    return library;
}

void QuestDataLibrary::Install() {
    const std::string path = ContentDirectory::PathOf("progression/quests.json");
    std::string error;
    std::string text =
        Engine::BoundedFile::ReadText(path, Engine::BoundedFile::ContentBytes, &error).value_or(std::string());
    // An unreadable file and an empty one are handled alike: the substitute text parses as an
    // empty list, so LoadFromText gives each kind its default goal of 1.
    if (text.empty()) {
        Engine::Log::Error(ProgressionContent::Category, "cannot read the file ({}); every quest needs one event",
                           error);
        text = "{\"Data\": []}";
    }
    Library::Set<QuestDataLibrary>(std::make_shared<const QuestDataLibrary>(LoadFromText(text, path)));
}

}  // namespace Quorvel
