/*
 * Converts between Key values and names through one table indexed by the enumerator's value.
 * KeyFromName searches that table first and the aliases second, while KeyName indexes it directly.
 * A key added to the enumeration needs its name at the same position here.
 */
#include "platform/input/KeyNames.h"

#include <array>
#include <cctype>

namespace Quorvel::Engine {

namespace {

// In the order of the Key enumeration, Unknown first and Count left out.
constexpr std::array<std::string_view, static_cast<std::size_t>(Key::Count)> Names{
    "Unknown", "Left",  "Right",  "Up",     "Down",      "A",    "B",         "C",          "D",    "E",
    "F",       "G",     "H",      "I",      "J",         "K",    "L",         "M",          "N",    "O",
    "P",       "Q",     "R",      "S",      "T",         "U",    "V",         "W",          "X",    "Y",
    "Z",       "Num0",  "Num1",   "Num2",   "Num3",      "Num4", "Num5",      "Num6",       "Num7", "Num8",
    "Num9",    "Space", "Return", "Escape", "Backspace", "Tab",  "LeftShift", "RightShift", "F1",   "F2",
    "F3",      "F4",    "F5",     "F6",     "F7",        "F8",   "F9",        "F10",        "F11",  "F12"};
// A name left out would leave the array's last element empty, and the build stops here.
static_assert(Names.back() == "F12", "the names follow the Key enumeration");

struct Alias {
    std::string_view name;
    Key key;
};
constexpr Alias Aliases[] = {{"Back", Key::Escape}, {"Esc", Key::Escape}, {"Enter", Key::Return}, {"0", Key::Num0},
                             {"1", Key::Num1},      {"2", Key::Num2},     {"3", Key::Num3},       {"4", Key::Num4},
                             {"5", Key::Num5},      {"6", Key::Num6},     {"7", Key::Num7},       {"8", Key::Num8},
                             {"9", Key::Num9}};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // tolower is undefined for negative values, which a plain char may hold for non-ASCII
        // bytes, hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
    // Starts at 1 so that "Unknown" is not accepted as a key. A name such as "esc" matches nothing
    // here and is found among the aliases below.
    for (std::size_t i = 1; i < Names.size(); ++i) {
        if (SameIgnoringCase(name, Names[i])) return static_cast<Key>(i);
    }
    for (const Alias& alias : Aliases) {
        if (SameIgnoringCase(name, alias.name)) return alias.key;
    }
    return std::nullopt;
}

std::string_view KeyName(Key key) {
    const auto i = static_cast<std::size_t>(key);
    // A negative value turns into a huge index in the cast, so it gets "Unknown" too.
    return i < Names.size() ? Names[i] : Names[0];
}

std::vector<std::string_view> KeyNames() {
    return {Names.begin() + 1, Names.end()};
}

}  // namespace Quorvel::Engine
