#pragma once
// Names of the keys, for scripts, bindings and logs: the Key enumerator's own
// name ("Left", "Space", "F5", "Num1"), matched without regard to case, plus
// the names players use for a few of them ("Back" and "Esc" for Escape,
// "Enter" for Return, "1" for Num1).

#include <optional>
#include <string_view>
#include <vector>

#include "platform/input/InputTypes.h"

namespace Quorvel::Engine {

/// The key called `name`; none for a name no key has (Unknown and Count included).
std::optional<Key> KeyFromName(std::string_view name);
/// The enumerator's name, e.g. "Escape"; "Unknown" for values outside the enumeration.
std::string_view KeyName(Key key);
/// Every key's name, in enumeration order (for messages listing what is accepted).
std::vector<std::string_view> KeyNames();

}  // namespace Quorvel::Engine
