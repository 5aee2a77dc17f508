#pragma once

namespace Quorvel {
/// The game's version as shown in the settings popup and logs.
const char* GameVersion();
}  // namespace Quorvel
