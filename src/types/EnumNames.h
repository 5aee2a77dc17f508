#pragma once
// Names of the game's enumerations, as written in content files and save
// documents. Every enum that is read or written by name specialises EnumInfo
// with the QUORVEL_ENUM_NAMES macro next to its definition.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace Quorvel {

template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

template <class E>
struct EnumInfo;  // specialised per enumeration

template <class E>
constexpr std::span<const EnumEntry<E>> EnumEntries() {
    return std::span<const EnumEntry<E>>(EnumInfo<E>::Entries.data(), EnumInfo<E>::Entries.size());
}

/// The member's name, or an empty view for a value without a name.
template <class E>
constexpr std::string_view EnumName(E value) {
    for (const auto& e : EnumInfo<E>::Entries) {
        if (e.value == value) return e.name;
    }
    return {};
}

/// The member with exactly this name (case-sensitive).
template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (const auto& e : EnumInfo<E>::Entries) {
        if (e.name == name) return e.value;
    }
    return std::nullopt;
}

/// The member with this number, if the number is defined.
template <class E>
constexpr std::optional<E> EnumFromInt(long long number) {
    for (const auto& e : EnumInfo<E>::Entries) {
        if (static_cast<long long>(e.value) == number) return e.value;
    }
    return std::nullopt;
}

template <class E>
constexpr bool IsDefined(E value) {
    return !EnumName(value).empty();
}

}  // namespace Quorvel

#define QUORVEL_ENUM_NAMES(E, ...)                                                  \
    template <>                                                                     \
    struct EnumInfo<E> {                                                            \
        static constexpr auto Entries = std::to_array<EnumEntry<E>>({__VA_ARGS__}); \
    }
