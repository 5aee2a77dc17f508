#pragma once
// How a record states its document members.
//
// A record lists its stored fields, in declaration order, from a static
// JsonFields() function; the writer emits them in that order and the reader
// looks each one up by name:
//
//     struct Currency {
//         int Gold = 0;
//         int Gem = 0;
//         static constexpr auto JsonFields() {
//             return std::tuple{JsonField("Gold", &Currency::Gold), JsonField("Gem", &Currency::Gem)};
//         }
//     };
//
// A count or level names its range, JsonField("Level", &Item::Level, 0, 999);
// the reader clamps a stored value into it.
//
// Fields left out of the list are not stored. Records that save themselves
// derive from SaveableDataBase, whose "IsDirty" the writer appends last.

#include <cstdint>
#include <string_view>
#include <tuple>

namespace Quorvel {

/// Marks an enumeration member that takes named values only.
struct NamedOnly {};

template <class C, class M>
struct JsonField {
    constexpr JsonField(std::string_view name, M C::*member) : Name(name), Member(member) {}
    /// An integer member the reader holds inside [min, max]: a stored value
    /// outside is clamped with a warning, so it is never written back as it came
    /// and later arithmetic on it keeps within its type.
    constexpr JsonField(std::string_view name, M C::*member, std::int64_t min, std::int64_t max)
        : Name(name), Member(member), Ranged(true), Min(min), Max(max) {}
    /// An enumeration member whose stored value must be one the enum names;
    /// any other number fails the read.
    constexpr JsonField(std::string_view name, M C::*member, NamedOnly /*named*/)
        : Name(name), Member(member), Ranged(true) {}
    std::string_view Name;
    M C::*Member;
    bool Ranged = false;
    std::int64_t Min = 0;
    std::int64_t Max = 0;
};

/// The range of a count or an amount that is never negative.
inline constexpr std::int64_t MaxCount = 2147483647;
/// The range of a 64-bit running total.
inline constexpr std::int64_t MaxTotal = 9223372036854775807;
/// Levels and stage numbers: far above any table, low enough that a level
/// plus one, or a level times a price, stays inside 32 bits.
inline constexpr std::int64_t MaxLevel = 9999;

template <class T>
concept JsonRecord = requires {
    T::JsonFields();
};

/// The state every self-saving record carries into its document.
struct SaveableDataBase {
    /// Set when the record changed since it was last written; stored as the
    /// document's final member "IsDirty".
    bool IsDirty = false;
};

}  // namespace Quorvel
