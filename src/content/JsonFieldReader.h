#pragma once
// Reads the members of one JSON object of a content file, checking each
// member's type as it goes. A missing optional member gives the default; a
// member of the wrong type, an unknown enum name or a missing required member
// is recorded in ContentErrors with the file and the member's full path, and
// the default is used instead.

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "content/ContentErrors.h"
#include "platform/core/Math.h"
#include "types/EnumNames.h"

namespace Quorvel {

using Json = nlohmann::ordered_json;

enum class FieldNeed { Optional, Required };

class JsonFieldReader {
public:
    /// `path` is the path of `object` inside the file ("" for the root). Records an error when `object` is not
    /// an object; every read then gives its default.
    JsonFieldReader(const Json& object, std::string file, std::string path, ContentErrors& errors);

    bool Valid() const { return valid; }
    const std::string& File() const { return file; }
    const std::string& Path() const { return path; }
    ContentErrors& Errors() const { return errors; }
    /// Full path of a member: "Path.key", or "key" at the root.
    std::string FieldPath(std::string_view key) const;
    /// Path of element `index` of the array member `key`: "Path.key[index]".
    std::string ElementPath(std::string_view key, std::size_t index) const;

    bool Has(std::string_view key) const;
    /// The member, or null when absent (and, for a required member, an error).
    const Json* Member(std::string_view key, FieldNeed need = FieldNeed::Optional) const;

    float Float(std::string_view key, float fallback, FieldNeed need = FieldNeed::Optional) const;
    int Int(std::string_view key, int fallback, FieldNeed need = FieldNeed::Optional) const;
    bool Bool(std::string_view key, bool fallback, FieldNeed need = FieldNeed::Optional) const;
    std::string String(std::string_view key, std::string fallback = {}, FieldNeed need = FieldNeed::Optional) const;
    /// A 2D vector written {"x": .., "y": ..}.
    Engine::Vec2 Vec2(std::string_view key, Engine::Vec2 fallback, FieldNeed need = FieldNeed::Optional) const;
    /// A 3D vector written {"x": .., "y": .., "z": ..}.
    Engine::Vec3 Vec3(std::string_view key, Engine::Vec3 fallback, FieldNeed need = FieldNeed::Optional) const;
    /// A colour written {"r": .., "g": .., "b": .., "a": ..}.
    Engine::Color Color(std::string_view key, Engine::Color fallback, FieldNeed need = FieldNeed::Optional) const;
    /// A JSON text member: a string holding the text, or any other JSON value standing for its own text.
    std::string JsonText(std::string_view key) const;
    /// The array member, or null when absent or not an array (the latter is an error).
    const Json* Array(std::string_view key, FieldNeed need = FieldNeed::Optional) const;

    /// An enumeration member written by the member's name.
    template <class E>
    E Enum(std::string_view key, E fallback, FieldNeed need = FieldNeed::Optional) const {
        return ParseEnumOr(key, fallback, need).value_or(fallback);
    }
    /// Like Enum, but tells an absent or unknown name apart by giving nothing.
    template <class E>
    std::optional<E> ParseEnumOr(std::string_view key, E fallback, FieldNeed need) const {
        const Json* m = Member(key, need);
        if (m == nullptr) return need == FieldNeed::Required ? std::nullopt : std::optional<E>(fallback);
        if (!m->is_string()) {
            TypeError(key, "an enumeration name (text)", *m);
            return std::nullopt;
        }
        auto parsed = ParseEnum<E>(m->get_ref<const std::string&>());
        if (!parsed) UnknownName(key, m->get_ref<const std::string&>(), EnumNameList<E>());
        return parsed;
    }

    /// Records an error for every member whose name is not in `known` (catches misspelt field names).
    void RejectUnknown(std::initializer_list<std::string_view> known) const;

    void Error(std::string_view key, std::string message) const;

private:
    template <class E>
    static std::string EnumNameList() {
        std::string names;
        for (const auto& e : EnumEntries<E>()) {
            if (!names.empty()) names += ", ";
            names += e.name;
        }
        return names;
    }
    void TypeError(std::string_view key, std::string_view expected, const Json& found) const;
    void UnknownName(std::string_view key, const std::string& name, const std::string& known) const;
    std::optional<float> ReadNumberIn(const Json& object, std::string_view objectKey, std::string_view component) const;

    const Json& object;
    std::string file;
    std::string path;
    ContentErrors& errors;
    bool valid;
};

/// The JSON type name used in messages ("number", "text", ...).
std::string_view JsonTypeName(const Json& value);

}  // namespace Quorvel
