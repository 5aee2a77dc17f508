/*
 * Supplies the version as a string literal, valid for the whole run.
 */
#include "framework/GameVersion.h"

namespace Quorvel {
const char* GameVersion() {
    return "0.1.0";
}
}  // namespace Quorvel
