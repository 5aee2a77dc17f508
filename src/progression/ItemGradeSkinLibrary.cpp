/*
 * Turns the grade skin JSON into a list with one entry for each grade, and installs it in Library.
 * LoadFromText works in two passes: the first takes the usable entries of the text, the second
 * adds a white default for each grade still absent. Faulty content is therefore logged and filled
 * in instead of stopping the load. ItemSkinLibrary::Install copies from the installed grades, so
 * this library has to be installed first.
 */
#include "progression/ItemGradeSkinLibrary.h"

#include "content/ContentDirectory.h"
#include "content/Library.h"
#include "content/ProgressionContent.h"
#include "platform/storage/BoundedFile.h"

namespace Quorvel {

// The pointer leads into the vector, so it is good only until the list changes or the library goes
// away.
const ItemGradeSkinData* ItemGradeSkinLibrary::Get(EItemGrade grade) const {
    for (const ItemGradeSkinData& skin : ItemGradeSkins) {
        if (skin.ItemGrade == grade) return &skin;
    }
    return nullptr;
}

ItemGradeSkinLibrary ItemGradeSkinLibrary::LoadFromText(std::string_view text, const std::string& sourceName) {
    ProgressionContent read(sourceName);
    ItemGradeSkinLibrary library;
    const auto doc = read.Parse(text);
    if (const nlohmann::json* list = doc ? read.Array(*doc, "ItemGradeSkins", "", true) : nullptr) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::string where = "ItemGradeSkins[" + std::to_string(i) + "]";
            const nlohmann::json& o = (*list)[i];
            const auto grade = read.Enum<EItemGrade>(o, "ItemGrade", where);
            // An entry without a readable grade is dropped; if no other entry supplies that grade,
            // the second pass does.
            if (!grade) continue;
            if (library.Get(*grade)) {
                read.Error(where, "ItemGrade", "repeats a grade listed before; this entry is ignored");
                continue;
            }
            ItemGradeSkinData skin;
            skin.ItemGrade = *grade;
            skin.SortingOrder = read.Int(o, "SortingOrder", static_cast<int>(*grade), where);
            skin.ProperColor = read.Color(o, "ProperColor", skin.ProperColor, where);
            // The fallback names come from the grade: Normal gives "GradeNormal" here and
            // "CubeNormal" below.
            skin.GradeIcon = read.String(o, "GradeIcon", "Grade" + std::string(EnumName(*grade)), where);
            skin.GradeCube = read.String(o, "GradeCube", "Cube" + std::string(EnumName(*grade)), where);
            library.ItemGradeSkins.push_back(skin);
        }
    }
    // If the text lists only Normal, every other grade is logged and added here, with its enum
    // value as the sorting order.
    for (const auto& entry : EnumEntries<EItemGrade>()) {
        if (library.Get(entry.value)) continue;
        Engine::Log::Error(ProgressionContent::Category, "{}: grade {} has no skin; it is shown white", sourceName,
                           entry.name);
        library.ItemGradeSkins.push_back({entry.value, static_cast<int>(entry.value), Engine::Color::White(),
                                          "Grade" + std::string(entry.name), "Cube" + std::string(entry.name)});
    }
    return library;
}

void ItemGradeSkinLibrary::Install() {
    const std::string path = ContentDirectory::PathOf("progression/upgradeskins.json");
    std::string error;
    std::string text =
        Engine::BoundedFile::ReadText(path, Engine::BoundedFile::ContentBytes, &error).value_or(std::string());
    // An unreadable file and an empty one both end here. The substitute text parses to an empty
    // list, so the second pass creates all the grades.
    if (text.empty()) {
        Engine::Log::Error(ProgressionContent::Category, "cannot read the file ({}); grades are shown white", error);
        text = "{\"ItemGradeSkins\": []}";
    }
    Library::Set<ItemGradeSkinLibrary>(std::make_shared<const ItemGradeSkinLibrary>(LoadFromText(text, path)));
}

}  // namespace Quorvel
