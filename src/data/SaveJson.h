/*
 * Converts values to save text and back by choosing a form for each type at compile time.
 * ToSaveJson drives WriteSaveJsonValue, which calls itself for elements and record fields;
 * FromSaveJson parses the text to a tree and hands it to ReadSaveJsonValue, which recurses the
 * same way. Both sides walk the JsonFields() tuple of a record, so one declaration serves both
 * directions. While reading, a shared JsonReadContext tracks the path to the current member and
 * holds the error, and a false result is passed straight up to the caller.
 */
#pragma once
// Records to save-document text and back.
//
// Supported value types: bool; integers (int32, int64); float; 2D and 3D
// vectors (objects {"x","y"} and {"x","y","z"}); enums with a name table;
// std::string; DateTime; TimeSpan; std::vector of a value type;
// std::map from an enum, an integer or a string to a value type;
// std::optional (absent = null); records that declare JsonFields().
//
// Writing follows the document rules exactly (see JsonWriter). Reading is
// lenient in what it accepts and strict in what it believes: members may come
// in any order, unknown members are skipped, a missing member (or null for a
// list, dictionary or record) keeps the value the parameterless construction
// gave it; a value of the wrong type, an enum name the enum does not have, or
// a date or span in any other form fails the whole read.

#include <fmt/format.h>

#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/JsonField.h"
#include "data/JsonReadContext.h"
#include "data/JsonTextForms.h"
#include "data/JsonWriter.h"
#include "platform/core/DateTime.h"
#include "platform/core/Math.h"
#include "platform/storage/BoundedJson.h"
#include "types/EnumNames.h"

namespace Quorvel {

namespace SaveJsonDetail {

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class E>
struct IsOptional<std::optional<E>> : std::true_type {};

// An enum without a name table meets neither this concept nor Integer, so using one as a value
// stops the build at the final static_assert.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumInfo<E>::Entries;
};

// bool is an integral type in C++, so it is shut out by hand; otherwise a bool key would be taken
// for an integer key.
template <class T>
concept Integer = std::is_integral_v<T> && !std::same_as<T, bool>;

/// Parses "-?[0-9]+" into an int64 (the quoted-number forms of keys and enums).
std::optional<std::int64_t> ParseDecimal(std::string_view text);

// The lower bound is compared signed and the upper one unsigned, because the maximum of a 64-bit
// unsigned type would turn negative as an int64. For int32, 3000000000 fails the upper test; for
// uint32, -5 already fails the lower one.
template <class I>
bool FitsIn(std::int64_t v) {
    return v >= static_cast<std::int64_t>(std::numeric_limits<I>::min()) &&
           static_cast<std::uint64_t>(v < 0 ? 0 : v) <= static_cast<std::uint64_t>(std::numeric_limits<I>::max());
}

template <NamedEnum E>
std::optional<E> EnumFromNumber(std::int64_t number) {
    using U = std::underlying_type_t<E>;
    // Only the range of the underlying type is checked, so a number with no name passes. Without
    // this test a larger number would be cut down by the cast and could land on a different, valid
    // value.
    if (!FitsIn<U>(number)) return std::nullopt;
    return static_cast<E>(static_cast<U>(number));
}

// Enum values from a name ("KNIFE") or a decimal text ("15").
template <NamedEnum E>
std::optional<E> EnumFromText(std::string_view text) {
    // The name is tried first; decimal text is the fallback that reads back keys written for
    // values without a name.
    if (auto named = ParseEnum<E>(text)) return named;
    if (auto number = ParseDecimal(text)) return EnumFromNumber<E>(*number);
    return std::nullopt;
}

template <NamedEnum E>
void WriteEnumText(JsonWriter& w, E value) {
    const std::string_view name = EnumName(value);
    // A value outside the name table has no name to write; its number is the
    // one form that still reads back.
    if (name.empty()) {
        w.Int(static_cast<std::int64_t>(value));
    } else {
        w.String(name);
    }
}

// Object keys are text, so numbers are written as their decimal digits. ReadKey must accept each
// form produced here, or a saved map would fail to load.
template <class K>
void WriteKey(JsonWriter& w, const K& key) {
    if constexpr (NamedEnum<K>) {
        const std::string_view name = EnumName(key);
        if (name.empty()) {
            w.Key(fmt::format("{}", static_cast<std::int64_t>(key)));
        } else {
            w.Key(name);
        }
    } else if constexpr (Integer<K>) {
        w.IntKey(static_cast<std::int64_t>(key));
    } else {
        static_assert(std::same_as<K, std::string>, "dictionary keys are enums, integers or strings");
        w.Key(key);
    }
}

// Reverses WriteKey. An enum key may be a name or a decimal number, and a number needs no name
// here, only to fit the underlying type. Text that fits neither form fails the whole read through
// the context.
template <class K>
bool ReadKey(std::string_view text, K& key, JsonReadContext& context) {
    if constexpr (NamedEnum<K>) {
        auto value = EnumFromText<K>(text);
        if (!value)
            return context.Fail(fmt::format("\"{}\" is not a value of the enum", Engine::BoundedJson::Excerpt(text)));
        key = *value;
    } else if constexpr (Integer<K>) {
        auto value = ParseDecimal(text);
        if (!value || !FitsIn<K>(*value))
            return context.Fail(fmt::format("\"{}\" is not an integer key", Engine::BoundedJson::Excerpt(text)));
        key = static_cast<K>(*value);
    } else {
        key = std::string(text);
    }
    return true;
}

}  // namespace SaveJsonDetail

// Writes one value in the form its type selects; only the matching branch is compiled. Elements,
// map values and record fields come back through this function, so a nested type needs no code of
// its own once its parts are supported. A new type needs a branch here and a matching one in
// ReadSaveJsonValue.
template <class T>
void WriteSaveJsonValue(JsonWriter& w, const T& value) {
    using namespace SaveJsonDetail;
    if constexpr (std::same_as<T, bool>) {
        w.Bool(value);
    } else if constexpr (NamedEnum<T>) {
        WriteEnumText(w, value);
    } else if constexpr (Integer<T>) {
        w.Int(static_cast<std::int64_t>(value));
    } else if constexpr (std::same_as<T, float>) {
        w.Float(value);
    } else if constexpr (std::same_as<T, Engine::Vec2>) {
        w.BeginObject();
        w.Key("x");
        w.Float(value.x);
        w.Key("y");
        w.Float(value.y);
        w.EndObject();
    } else if constexpr (std::same_as<T, Engine::Vec3>) {
        w.BeginObject();
        w.Key("x");
        w.Float(value.x);
        w.Key("y");
        w.Float(value.y);
        w.Key("z");
        w.Float(value.z);
        w.EndObject();
    } else if constexpr (std::same_as<T, std::string>) {
        w.String(value);
    } else if constexpr (std::same_as<T, Engine::DateTime>) {
        w.String(FormatSaveDateTime(value));
    } else if constexpr (std::same_as<T, Engine::TimeSpan>) {
        w.String(FormatSaveTimeSpan(value));
    } else if constexpr (IsOptional<T>::value) {
        // An empty optional is still written, as null, so its member name stays in the document
        // and reading it resets the optional.
        if (value) {
            WriteSaveJsonValue(w, *value);
        } else {
            w.Null();
        }
    } else if constexpr (IsVector<T>::value) {
        w.BeginArray();
        for (const auto& element : value) WriteSaveJsonValue(w, element);
        w.EndArray();
    } else if constexpr (IsMap<T>::value) {
        w.BeginObject();
        // std::map iterates in key order, so equal maps give the same text whatever order they
        // were filled in.
        for (const auto& [key, element] : value) {
            WriteKey(w, key);
            WriteSaveJsonValue(w, element);
        }
        w.EndObject();
    } else if constexpr (JsonRecord<T>) {
        w.BeginObject();
        // The fold over the comma operator runs left to right, so members appear in the order
        // JsonFields() lists them. Reordering that tuple changes the written text but not what can
        // be read, since reading looks members up by name.
        std::apply(
            [&](const auto&... field) { ((w.Key(field.Name), WriteSaveJsonValue(w, value.*(field.Member))), ...); },
            T::JsonFields());
        // The dirty flag belongs to the base type and is added after the record's own fields; a
        // plain nested record doesn't get one.
        if constexpr (std::derived_from<T, SaveableDataBase>) {
            w.Key("IsDirty");
            w.Bool(static_cast<const SaveableDataBase&>(value).IsDirty);
        }
        w.EndObject();
    } else {
        // The condition depends on T, so it fires only when a type really reaches this branch, not
        // whenever the header is included.
        static_assert(sizeof(T) == 0, "this type has no save-document form");
    }
}

// Declared ahead because ReadRecord calls it for each member while its own definition calls
// ReadRecord for nested records.
template <class T>
bool ReadSaveJsonValue(const SaveJsonValue& j, T& out, JsonReadContext& context);

namespace SaveJsonDetail {

/// Logs the clamp of a stored integer outside its record's range.
void WarnClamped(std::string_view where, std::int64_t stored, std::int64_t min, std::int64_t max);

// Pulls a member back into its field's range and logs a warning instead of failing the read. With
// a range starting at 0, a stored -5 becomes 0. The limits must themselves fit the member's type,
// since the clamped value is cast without a further check.
template <class I>
void ClampMember(I& member, std::int64_t min, std::int64_t max, std::string_view name, JsonReadContext& context) {
    const auto value = static_cast<std::int64_t>(member);
    if (value >= min && value <= max) return;
    const std::int64_t clamped = value < min ? min : max;
    // Opened only once a clamp is certain, so that the logged path ends with this member's name.
    JsonReadContext::Scope scope(context, name);
    WarnClamped(context.Path(), value, min, max);
    member = static_cast<I>(clamped);
}

// Fills a record in place, member by member. Members read before a failure keep their new values,
// so the caller must discard the record when this returns false.
template <JsonRecord T>
bool ReadRecord(const SaveJsonValue& j, T& out, JsonReadContext& context) {
    if (j.is_null()) return true;
    if (!j.is_object()) return context.Fail("expected an object");
    bool ok = true;
    auto readMember = [&](std::string_view name, auto& member) {
        // A fold can't be left early, so after the first failure the remaining members are passed
        // over here and the first error stands.
        if (!ok) return;
        const auto it = j.find(std::string(name));
        if (it == j.end()) return;
        JsonReadContext::Scope scope(context, name);
        ok = ReadSaveJsonValue(*it, member, context);
    };
    auto readField = [&](const auto& field) {
        auto& member = out.*(field.Member);
        readMember(field.Name, member);
        using Member = std::remove_cvref_t<decltype(member)>;
        // The check runs on the member as it now is, so a default kept for an absent member is
        // held to the range too. A stored number too big for the type has already failed in
        // ReadInteger and is not clamped.
        if constexpr (Integer<Member>) {
            if (ok && field.Ranged) ClampMember(member, field.Min, field.Max, field.Name, context);
        } else if constexpr (NamedEnum<Member>) {
            // A number the enum does not name (a chapter 99, a quest state 99) is no value of it.
            if (ok && field.Ranged && EnumName(member).empty()) {
                // The scope opened in readMember has ended by now, so the name is added again for
                // the error path.
                JsonReadContext::Scope scope(context, field.Name);
                ok = context.Fail(fmt::format("{} is not a value of the enum", static_cast<std::int64_t>(member)));
            }
        }
    };
    std::apply([&](const auto&... field) { (readField(field), ...); }, T::JsonFields());
    // Mirrors the writer's extra member; a document without it leaves the flag as constructed.
    if constexpr (std::derived_from<T, SaveableDataBase>) {
        readMember("IsDirty", static_cast<SaveableDataBase&>(out).IsDirty);
    }
    return ok;
}

template <class T>
bool ReadInteger(const SaveJsonValue& j, T& out, JsonReadContext& context) {
    // A number held as floating point is refused rather than rounded.
    if (!j.is_number_integer())
        return context.Fail(fmt::format("expected an integer, found {}", Engine::BoundedJson::Describe(j)));
    // Tested before the conversion below, because an unsigned value above the int64 maximum would
    // come out of it negative and might pass the range check.
    if (j.is_number_unsigned() &&
        j.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        return context.Fail(fmt::format("{} is out of range", Engine::BoundedJson::Describe(j)));
    }
    const auto value = j.get<std::int64_t>();
    if (!FitsIn<T>(value)) return context.Fail(fmt::format("{} is out of range", value));
    out = static_cast<T>(value);
    return true;
}

inline bool ReadFloat(const SaveJsonValue& j, float& out, JsonReadContext& context) {
    // Whole numbers are accepted as well, so 5 reads the same as 5.0.
    if (!j.is_number())
        return context.Fail(fmt::format("expected a number, found {}", Engine::BoundedJson::Describe(j)));
    out = j.get<float>();
    return true;
}

// A vector object; missing components keep their values, like missing members of a record.
inline bool ReadVector(const SaveJsonValue& j, float* components, int count, JsonReadContext& context) {
    if (j.is_null()) return true;
    if (!j.is_object())
        return context.Fail(fmt::format("expected a vector object, found {}", Engine::BoundedJson::Describe(j)));
    // Three names are all there are, so count must not go above 3.
    static constexpr const char* names[] = {"x", "y", "z"};
    for (int i = 0; i < count; ++i) {
        const auto it = j.find(names[i]);
        if (it == j.end()) continue;
        JsonReadContext::Scope scope(context, names[i]);
        // Earlier components may already be overwritten at this point. The Vec2 and Vec3 branches
        // pass a local array and copy it out only on success, so the vector itself stays whole.
        if (!ReadFloat(*it, components[i], context)) return false;
    }
    return true;
}

// Takes a name, a decimal text or a plain number, so "15" and 15 give the same value. A number
// without a name is accepted here; ReadRecord turns it down for fields marked Ranged.
template <NamedEnum T>
bool ReadEnum(const SaveJsonValue& j, T& out, JsonReadContext& context) {
    std::optional<T> value;
    if (j.is_string()) {
        const auto& text = j.get_ref<const std::string&>();
        value = EnumFromText<T>(text);
        if (!value)
            return context.Fail(fmt::format("\"{}\" is not a value of the enum", Engine::BoundedJson::Excerpt(text)));
    } else if (j.is_number_integer()) {
        std::int64_t number = 0;
        // Read as a full int64 first, so that a number too large for the enum gets the enum's own
        // message below.
        if (!ReadInteger(j, number, context)) return false;
        value = EnumFromNumber<T>(number);
        if (!value) return context.Fail(fmt::format("{} is out of range for the enum", number));
    } else {
        return context.Fail(fmt::format("expected an enum name, found {}", Engine::BoundedJson::Describe(j)));
    }
    out = *value;
    return true;
}

}  // namespace SaveJsonDetail

// Reads one tree node into out by its type. Apart from records, out is assigned only after the
// whole value has been read, so a failure leaves it as it was; a record is filled in place and may
// be left half read. Each failure goes through the context, which knows the path of the member at
// fault.
template <class T>
bool ReadSaveJsonValue(const SaveJsonValue& j, T& out, JsonReadContext& context) {
    using namespace SaveJsonDetail;
    if constexpr (std::same_as<T, bool>) {
        if (!j.is_boolean())
            return context.Fail(fmt::format("expected true or false, found {}", Engine::BoundedJson::Describe(j)));
        out = j.get<bool>();
        return true;
    } else if constexpr (NamedEnum<T>) {
        return ReadEnum(j, out, context);
    } else if constexpr (Integer<T>) {
        return ReadInteger(j, out, context);
    } else if constexpr (std::same_as<T, float>) {
        return ReadFloat(j, out, context);
    } else if constexpr (std::same_as<T, Engine::Vec2>) {
        // Starts from the current components, so an object with only "y" keeps the old x.
        float c[2] = {out.x, out.y};
        if (!ReadVector(j, c, 2, context)) return false;
        out = {c[0], c[1]};
        return true;
    } else if constexpr (std::same_as<T, Engine::Vec3>) {
        float c[3] = {out.x, out.y, out.z};
        if (!ReadVector(j, c, 3, context)) return false;
        out = {c[0], c[1], c[2]};
        return true;
    } else if constexpr (std::same_as<T, std::string>) {
        if (!j.is_string())
            return context.Fail(fmt::format("expected a string, found {}", Engine::BoundedJson::Describe(j)));
        out = j.get<std::string>();
        return true;
    } else if constexpr (std::same_as<T, Engine::DateTime>) {
        // A node that isn't a string gives nullopt and so shares the error for text in the wrong
        // form.
        auto value = j.is_string() ? ParseSaveDateTime(j.get_ref<const std::string&>()) : std::nullopt;
        if (!value)
            return context.Fail(
                fmt::format("{} is not a date-time \"yyyy-MM-dd HH:mm:ss\"", Engine::BoundedJson::Describe(j)));
        out = *value;
        return true;
    } else if constexpr (std::same_as<T, Engine::TimeSpan>) {
        auto value = j.is_string() ? ParseSaveTimeSpan(j.get_ref<const std::string&>()) : std::nullopt;
        if (!value)
            return context.Fail(
                fmt::format("{} is not a time span \"[-][d.]hh:mm:ss[.fffffff]\"", Engine::BoundedJson::Describe(j)));
        out = *value;
        return true;
    } else if constexpr (IsOptional<T>::value) {
        if (j.is_null()) {
            out.reset();
            return true;
        }
        // Read into a fresh value, so nothing from an earlier content of the optional is merged
        // in.
        typename T::value_type value{};
        if (!ReadSaveJsonValue(j, value, context)) return false;
        out = std::move(value);
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (j.is_null()) return true;
        if (!j.is_array())
            return context.Fail(fmt::format("expected an array, found {}", Engine::BoundedJson::Describe(j)));
        // The stored list replaces the old one as a whole: two stored elements over three default
        // ones leave two.
        T values;
        values.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            JsonReadContext::Scope scope(context, i);
            // Each element starts from its type's defaults, so a record element with missing
            // members, or a null one, takes those and nothing from its neighbours.
            typename T::value_type element{};
            if (!ReadSaveJsonValue(j[i], element, context)) return false;
            values.push_back(std::move(element));
        }
        out = std::move(values);
        return true;
    } else if constexpr (IsMap<T>::value) {
        if (j.is_null()) return true;
        if (!j.is_object())
            return context.Fail(
                fmt::format("expected a dictionary object, found {}", Engine::BoundedJson::Describe(j)));
        T values;
        for (const auto& [name, element] : j.items()) {
            JsonReadContext::Scope scope(context, name);
            typename T::key_type key{};
            if (!ReadKey(name, key, context)) return false;
            typename T::mapped_type value{};
            if (!ReadSaveJsonValue(element, value, context)) return false;
            // Different names can give the same integer key, as "7" and "07" do; the one visited
            // later then wins instead of failing the read.
            values.insert_or_assign(std::move(key), std::move(value));
        }
        out = std::move(values);
        return true;
    } else if constexpr (JsonRecord<T>) {
        return ReadRecord(j, out, context);
    } else {
        static_assert(sizeof(T) == 0, "this type has no save-document form");
    }
}

/// The compact document text of a value.
template <class T>
std::string ToSaveJson(const T& value) {
    JsonWriter w;
    WriteSaveJsonValue(w, value);
    return w.Text();
}

/// A value built by its parameterless construction and then read from the
/// document tree; nullopt with `error` naming the member on failure.
template <class T>
std::optional<T> FromSaveJsonValue(const SaveJsonValue& j, std::string* error = nullptr) {
    JsonReadContext context;
    // The braces give the members their initial values, which stay wherever the document is
    // silent.
    T value{};
    if (!ReadSaveJsonValue(j, value, context)) {
        // The caller's string is touched only on failure, and the partly read value is dropped
        // with the return.
        if (error) *error = context.Error();
        return std::nullopt;
    }
    return value;
}

/// As FromSaveJsonValue, from document text.
template <class T>
std::optional<T> FromSaveJson(std::string_view text, std::string* error = nullptr) {
    // Text that doesn't parse ends here, with error handed to the parser; only a complete tree
    // goes on to be read as T.
    auto tree = ParseSaveJson(text, error);
    if (!tree) return std::nullopt;
    return FromSaveJsonValue<T>(*tree, error);
}

}  // namespace Quorvel
