/*
 * Screens raw JSON text ahead of parsing and shortens text for log lines. Breach walks the bytes
 * once with a stack of open containers and returns at the first limit exceeded; it does not check
 * that the text is valid JSON, which stays the parser's job. Excerpt takes no part in that scan.
 */
#include "platform/storage/BoundedJson.h"

#include <fmt/format.h>

#include <vector>

namespace Quorvel::Engine::BoundedJson {

std::optional<std::string> Breach(std::string_view text, const Limits& limits) {
    // Members counted per open object; arrays hold a slot too so closing pops the right one.
    std::vector<std::size_t> members;
    // Pushed and popped together with members, so both back() values describe the same innermost
    // container.
    std::vector<bool> isObject;
    bool inString = false;
    bool escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '{':
            case '[':
                // Checked before the push: with MaxDepth 16, the seventeenth nested opening
                // bracket is refused.
                if (members.size() >= limits.MaxDepth) {
                    return fmt::format("nested deeper than {} levels at byte {}", limits.MaxDepth, i);
                }
                members.push_back(0);
                isObject.push_back(c == '{');
                break;
            case '}':
            case ']':
                // An unmatched closer can arrive with nothing open, where pop_back would be
                // undefined behaviour.
                if (!members.empty()) {
                    members.pop_back();
                    isObject.pop_back();
                }
                break;
            case ':':
                // Outside strings one colon marks one member, repeated keys included.
                if (!members.empty() && isObject.back() && ++members.back() > limits.MaxMembers) {
                    return fmt::format("an object of more than {} members at byte {}", limits.MaxMembers, i);
                }
                break;
            default:
                break;
        }
    }
    return std::nullopt;
}

std::string Excerpt(std::string_view text, std::size_t maxChars) {
    std::string out;
    std::size_t shown = text.size() < maxChars ? text.size() : maxChars;
    // A cut never splits a UTF-8 sequence.
    while (shown > 0 && shown < text.size() && (static_cast<unsigned char>(text[shown]) & 0xC0) == 0x80) --shown;
    out.reserve(shown + 24);
    for (std::size_t i = 0; i < shown; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Escaping keeps a log entry on one line: a newline comes out as \x0a.
        if (c < 0x20 || c == 0x7F) {
            out += fmt::format("\\x{:02x}", c);
        } else {
            out += static_cast<char>(c);
        }
    }
    if (shown < text.size()) out += fmt::format("... ({} bytes)", text.size());
    return out;
}

}  // namespace Quorvel::Engine::BoundedJson
