/*
 * Turns a skins document into a list in which a lookup finds an entry for every chapter that
 * EnumEntries names. A file is read and handed on as text, so both loaders share one path: parse,
 * read each object of the list into a skin, then append default skins for the chapters still
 * without one. Fields are read independently, so one bad value costs only itself. Install
 * publishes the result as a shared const object.
 */
#include "content/ChapterSkinData.h"

#include <nlohmann/json.hpp>

#include "content/ContentDirectory.h"
#include "content/JsonContent.h"
#include "content/Library.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/storage/BoundedJson.h"
#include "platform/ui/RichText.h"

namespace Quorvel {
namespace {

constexpr std::string_view Category = "ChapterSkin";

// Reads single fields into a skin that already holds its defaults. Each method returns without
// touching `out` when the field is absent, and logs an error when the value can't be used, so the
// caller needs no result to check.
struct SkinReader {
    std::string_view source;

    void Color(const nlohmann::json& o, const char* field, Engine::Color& out, const std::string& where) const {
        auto it = o.find(field);
        if (it == o.end()) return;
        std::optional<Engine::Color> parsed;
        // A value that is not a string leaves `parsed` empty, so a wrong type and an unreadable
        // colour end in the same error.
        if (it->is_string()) parsed = Engine::RichText::ParseColor(it->get<std::string>());
        if (!parsed) {
            Engine::Log::Error(Category, "{}: {}.{} must be a colour such as \"#66e0ff\"", source, where, field);
            return;
        }
        out = *parsed;
    }
    template <class E>
    void Enum(const nlohmann::json& o, const char* field, E& out, const std::string& where) const {
        auto it = o.find(field);
        if (it == o.end()) return;
        std::optional<E> parsed;
        if (it->is_string()) parsed = ParseEnum<E>(it->get<std::string>());
        if (!parsed) {
            Engine::Log::Error(Category, "{}: {}.{} has an unknown value {}", source, where, field, it->dump());
            return;
        }
        out = *parsed;
    }
    void Names(const nlohmann::json& o, const char* field, std::vector<std::string>& out,
               const std::string& where) const {
        auto it = o.find(field);
        if (it == o.end()) return;
        if (!it->is_array()) {
            Engine::Log::Error(Category, "{}: {}.{} must be a list of effect template names", source, where, field);
            return;
        }
        // Good names are kept even when others in the list are bad: ["A", 5, "B"] yields A and B
        // and one error for the 5.
        for (const auto& name : *it) {
            if (name.is_string())
                out.push_back(name.get<std::string>());
            else
                Engine::Log::Error(Category, "{}: {}.{} holds a value that is not a name: {}", source, where, field,
                                   Engine::BoundedJson::Describe(name));
        }
    }
    void Bool(const nlohmann::json& o, const char* field, bool& out, const std::string& where) const {
        auto it = o.find(field);
        if (it == o.end()) return;
        if (it->is_boolean())
            out = it->get<bool>();
        else
            Engine::Log::Error(Category, "{}: {}.{} must be true or false", source, where, field);
    }
};

// Starts from a default skin and overwrites what the document gives. An entry without a usable
// Chapter therefore keeps Chapter0.
ChapterSkinData ReadSkin(const nlohmann::json& o, const SkinReader& r, const std::string& where) {
    ChapterSkinData skin;
    r.Enum(o, "Chapter", skin.Chapter, where);
    r.Enum(o, "EnemyBodySpriteType", skin.EnemyBodySpriteType, where);
    r.Color(o, "EnemyBodyColor", skin.EnemyBodyColor, where);
    r.Color(o, "GimmickBodyColor", skin.GimmickBodyColor, where);
    r.Color(o, "GimmickGlowColor", skin.GimmickGlowColor, where);
    r.Bool(o, "RandomEffect", skin.RandomEffect, where);
    r.Names(o, "ArmorFragtileParticleTemplate", skin.ArmorFragtileParticleTemplate, where);
    r.Names(o, "LayerExplodeParticleTemplate", skin.LayerExplodeParticleTemplate, where);
    r.Names(o, "CoreExplodeParticleTemplate", skin.CoreExplodeParticleTemplate, where);
    r.Color(o, "BackGridColor", skin.BackGridColor, where);
    r.Enum(o, "BackgroundTile", skin.BackgroundTile, where);
    r.Color(o, "ChapterSelectorColor", skin.ChapterSelectorColor, where);
    r.Enum(o, "LobbyBackgroundTile", skin.LobbyBackgroundTile, where);
    // The cast drops the fraction, so 6.9 gives 6 sides. A value outside 3 to 12 is not clamped
    // but replaced by 6.
    skin.ResultChapterHexagonalBadge = static_cast<int>(
        JsonContent::ReadFloat(o, "ResultChapterHexagonalBadge", 6.0f, 3.0f, 12.0f, r.source, Category));
    return skin;
}

}  // namespace

// The single-entry test avoids a random draw that could have only one outcome.
std::string ChapterSkinData::Pick(const std::vector<std::string>& list) const {
    if (list.empty()) return {};
    if (!RandomEffect || list.size() == 1) return list.front();
    // The index relies on StaticRange leaving out its upper bound, since list.size() is one past
    // the last element.
    return list[static_cast<std::size_t>(Engine::Random::StaticRange(0, static_cast<int>(list.size())))];
}

// A linear scan in list order, which is what lets the first of several entries for a chapter win.
// The pointer leads into ChapterSkins, so adding entries can invalidate it.
const ChapterSkinData* ChapterSkinLibrary::Get(EChapter chapter) const {
    for (const ChapterSkinData& skin : ChapterSkins) {
        if (skin.Chapter == chapter) return &skin;
    }
    return nullptr;
}

ChapterSkinLibrary ChapterSkinLibrary::LoadFromText(std::string_view text, std::string_view sourceName) {
    ChapterSkinLibrary library;
    const SkinReader reader{sourceName};
    // When parsing fails nothing is read here, and the loop at the end still fills the library
    // with default skins.
    if (auto doc = JsonContent::Parse(text, sourceName, Category)) {
        auto skins = doc->find("ChapterSkins");
        if (!doc->is_object() || skins == doc->end() || !skins->is_array()) {
            Engine::Log::Error(Category, "{}: ChapterSkins must be a list of chapter skins", sourceName);
        } else {
            for (std::size_t i = 0; i < skins->size(); ++i) {
                const std::string where = "ChapterSkins[" + std::to_string(i) + "]";
                if (!(*skins)[i].is_object()) {
                    Engine::Log::Error(Category, "{}: {} must be an object", sourceName, where);
                    continue;
                }
                ChapterSkinData skin = ReadSkin((*skins)[i], reader, where);
                // Checked before the push, so the lookup sees only earlier entries. A repeat is
                // still stored, but Get stops at the first one and never returns it.
                if (library.Get(skin.Chapter)) {
                    Engine::Log::Warning(Category, "{}: {} repeats chapter {}; the first entry is used", sourceName,
                                         where, EnumName(skin.Chapter));
                }
                library.ChapterSkins.push_back(std::move(skin));
            }
        }
    }
    // Has to run after the authored entries are in: a default placed ahead of them would be the
    // one Get finds.
    for (const auto& entry : EnumEntries<EChapter>()) {
        if (library.Get(entry.value)) continue;
        ChapterSkinData fallback;
        fallback.Chapter = entry.value;
        library.ChapterSkins.push_back(fallback);
    }
    return library;
}

ChapterSkinLibrary ChapterSkinLibrary::LoadFromFile(const std::string& path) {
    if (auto doc = JsonContent::ReadFile(path, Category)) return LoadFromText(doc->dump(), path);
    // ReadFile has already logged the problem; an empty list is valid, so this adds no second
    // error and gives every chapter its default skin.
    return LoadFromText("{\"ChapterSkins\": []}", path);
}

void ChapterSkinLibrary::Install() {
    Library::Set<ChapterSkinLibrary>(
        std::make_shared<const ChapterSkinLibrary>(LoadFromFile(ContentDirectory::PathOf("chapters/skins.json"))));
}

}  // namespace Quorvel
