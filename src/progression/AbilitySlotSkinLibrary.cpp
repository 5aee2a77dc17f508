/*
 * Loads the ability row skins from JSON and fills every gap with a default skin. LoadFromText
 * first takes the valid entries of the list, then walks all EAbility values and adds a fallback
 * for each one still missing, so lookups after loading find every ability. Install passes the
 * content file through the same path and publishes the result as a shared constant library.
 */
#include "progression/AbilitySlotSkinLibrary.h"

#include "content/ContentDirectory.h"
#include "content/Library.h"
#include "content/ProgressionContent.h"

namespace Quorvel {

namespace {
// Builds the defaults for one ability: enum order for sorting, white colours from the struct, no
// icon, and text keys made from the enum name. The name TIMELIMIT gives ABILITY_TIMELIMIT_DETAIL
// and ABILITY_TIMELIMIT_UNIT.
struct AbilitySlotSkinData Fallback(EAbility ability) {
    struct AbilitySlotSkinData skin;
    skin.Ability = ability;
    skin.SortingOrder = static_cast<int>(ability);
    skin.AbilityDescriptionKey = "ABILITY_" + std::string(EnumName(ability)) + "_DETAIL";
    skin.ValueUnitKey = "ABILITY_" + std::string(EnumName(ability)) + "_UNIT";
    return skin;
}
}  // namespace

const struct AbilitySlotSkinData* AbilitySlotSkinLibrary::Get(EAbility ability) const {
    // The member vector has the same name as its element type, so the struct keyword is needed
    // here to name the type. The returned pointer refers into that vector and is not valid after
    // it grows.
    for (const struct AbilitySlotSkinData& skin : AbilitySlotSkinData) {
        if (skin.Ability == ability) return &skin;
    }
    return nullptr;
}

AbilitySlotSkinLibrary AbilitySlotSkinLibrary::LoadFromText(std::string_view text, const std::string& sourceName) {
    ProgressionContent read(sourceName);
    AbilitySlotSkinLibrary library;
    const auto doc = read.Parse(text);
    // Text that cannot be parsed, or that has no such array, gives a null list; the loop is
    // skipped and every ability gets its fallback.
    if (const nlohmann::json* list = doc ? read.Array(*doc, "AbilitySlotSkins", "", true) : nullptr) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::string where = "AbilitySlotSkins[" + std::to_string(i) + "]";
            const nlohmann::json& o = (*list)[i];
            const auto ability = read.Enum<EAbility>(o, "Ability", where);
            // Without a known ability an entry cannot be assigned to a row, so it is passed over
            // while the rest still load.
            if (!ability) continue;
            // The first entry for an ability wins, which keeps one skin per ability.
            if (library.Get(*ability)) {
                read.Error(where, "Ability", "repeats an ability listed before; this entry is ignored");
                continue;
            }
            // Starting from the fallback lets an entry give just the fields it changes, as each
            // read below names the current value as its default.
            struct AbilitySlotSkinData skin = Fallback(*ability);
            skin.SortingOrder = read.Int(o, "SortingOrder", skin.SortingOrder, where);
            skin.FrameColor = read.Color(o, "FrameColor", skin.FrameColor, where);
            skin.GradientTopColor = read.Color(o, "GradientTopColor", skin.GradientTopColor, where);
            skin.GradientBottomColor = read.Color(o, "GradientBottomColor", skin.GradientBottomColor, where);
            skin.IconColor = read.Color(o, "IconColor", skin.IconColor, where);
            skin.AbilityIcon = read.String(o, "AbilityIcon", "", where);
            skin.AbilityDescriptionKey = read.String(o, "AbilityDescriptionKey", skin.AbilityDescriptionKey, where);
            skin.ValueUnitKey = read.String(o, "ValueUnitKey", skin.ValueUnitKey, where);
            library.AbilitySlotSkinData.push_back(std::move(skin));
        }
    }
    for (const auto& entry : EnumEntries<EAbility>()) {
        if (library.Get(entry.value)) continue;
        Engine::Log::Error(ProgressionContent::Category, "{}: ability {} has no slot skin; it is shown white",
                           sourceName, entry.name);
        library.AbilitySlotSkinData.push_back(Fallback(entry.value));
    }
    return library;
}

void AbilitySlotSkinLibrary::Install() {
    const std::string path = ContentDirectory::PathOf("progression/upgradeskins.json");
    const auto doc = ProgressionContent(path).Read();
    // The parsed document is turned back into text because LoadFromText takes text. If the file
    // could not be read, an empty list takes its place and all skins become fallbacks.
    Library::Set<AbilitySlotSkinLibrary>(std::make_shared<const AbilitySlotSkinLibrary>(
        LoadFromText(doc ? doc->dump() : std::string("{\"AbilitySlotSkins\": []}"), path)));
}

}  // namespace Quorvel
