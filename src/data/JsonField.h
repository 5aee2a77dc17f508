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
// Fields left out of the list are not stored. Records that save themselves
// derive from SaveableDataBase, whose "IsDirty" the writer appends last.

#include <string_view>
#include <tuple>

namespace Quorvel {

template <class C, class M>
struct JsonField {
    constexpr JsonField(std::string_view name, M C::*member) : Name(name), Member(member) {}
    std::string_view Name;
    M C::*Member;
};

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
