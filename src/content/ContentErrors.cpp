/*
 * Keeps content errors in the order they were found and builds their text on demand.
 */
#include "content/ContentErrors.h"

#include "platform/core/Log.h"

namespace Quorvel {

std::string ContentError::ToString() const {
    if (Field.empty()) return File + ": " + Message;
    return File + ": " + Field + ": " + Message;
}

void ContentErrors::Add(std::string_view file, std::string_view field, std::string message) {
    ContentError error{std::string(file), std::string(field), std::move(message)};
    // Logged before the move below, which takes the strings out of `error`.
    if (logEach) Engine::Log::Error("Content", "{}", error.ToString());
    errors.push_back(std::move(error));
}

bool ContentErrors::Contains(std::string_view text) const {
    for (const auto& e : errors) {
        // Searches the joined text, so a match may span the file and field parts.
        if (e.ToString().find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace Quorvel
