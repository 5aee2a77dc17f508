#pragma once
// Chance rolls and random picks on the runtime's seeded generator, so a run
// with the same seed rolls the same. Every rule that draws by chance uses
// these, never a generator of its own.

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace Quorvel::Chance {

/// True when a uniform random number in [0, 1] is below `value01`.
bool IsHit(float value01);
/// A uniformly random index in [0, count); count must be positive.
int RandomIndex(int count);

/// A uniformly random element, removed from the list when `removePicked`; nothing for an empty list.
template <class T>
std::optional<T> Pick(std::vector<T>& list, bool removePicked) {
    if (list.empty()) return std::nullopt;
    const int index = RandomIndex(static_cast<int>(list.size()));
    T picked = list[static_cast<std::size_t>(index)];
    if (removePicked) list.erase(list.begin() + index);
    return picked;
}

/// A uniformly random element; nothing for an empty array.
template <class T>
std::optional<T> Pick(std::span<const T> array) {
    if (array.empty()) return std::nullopt;
    return array[static_cast<std::size_t>(RandomIndex(static_cast<int>(array.size())))];
}

template <class T>
std::optional<T> Pick(const std::vector<T>& array) {
    return Pick(std::span<const T>(array));
}

}  // namespace Quorvel::Chance
