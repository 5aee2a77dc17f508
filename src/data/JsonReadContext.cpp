/*
 * Turns save text into a JSON tree and keeps the trail that tells where a read failed.
 * ParseSaveJson checks the depth and member limits, then quotes bare integer keys, then parses.
 * While a tree is read, Scope objects push and pop path parts, and Fail puts the joined path
 * before the first message.
 */
#include "data/JsonReadContext.h"

#include <fmt/format.h>

#include "platform/storage/BoundedJson.h"

namespace Quorvel {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

// Copies the text in one pass while tracking strings and open containers, so digits inside a
// string or an array are not taken for a key.
std::string QuoteBareIntegerKeys(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 16);
    std::vector<char> containers;  // '{' or '['
    bool inString = false;
    bool escaped = false;
    // True right after '{' or ',' inside an object: a key may start here.
    bool keyMayFollow = false;

    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            out += c;
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        // In {0:0,1:100} the first 0 is followed by a colon and gets quotes; the 0 after that
        // colon is copied as it is, because keyMayFollow is false by then.
        if (keyMayFollow && (IsDigit(c) || c == '-')) {
            std::size_t end = i + 1;
            while (end < text.size() && IsDigit(text[end])) ++end;
            std::size_t after = end;
            while (after < text.size() && IsSpace(text[after])) ++after;
            const bool hasDigits = IsDigit(c) || end > i + 1;
            if (hasDigits && after < text.size() && text[after] == ':') {
                out += '"';
                out.append(text.substr(i, end - i));
                out += '"';
                // The loop's ++i then lands on end, the first character after the digits.
                i = end - 1;
                keyMayFollow = false;
                continue;
            }
        }
        if (!IsSpace(c)) keyMayFollow = false;
        switch (c) {
            case '"':
                inString = true;
                break;
            case '{':
                containers.push_back('{');
                keyMayFollow = true;
                break;
            case '[':
                containers.push_back('[');
                break;
            case '}':
            case ']':
                if (!containers.empty()) containers.pop_back();
                break;
            case ',':
                // A comma directly inside an array separates values, so only one directly inside
                // an object lets a key follow.
                keyMayFollow = !containers.empty() && containers.back() == '{';
                break;
            default:
                break;
        }
        out += c;
    }
    return out;
}

std::optional<SaveJsonValue> ParseSaveJson(std::string_view text, std::string* error) {
    // No record nests deeper than a few levels or holds thousands of members.
    if (auto breach = Engine::BoundedJson::Breach(text, {.MaxDepth = 32, .MaxMembers = 10000})) {
        if (error) *error = fmt::format("malformed JSON: {}", *breach);
        return std::nullopt;
    }
    try {
        return SaveJsonValue::parse(QuoteBareIntegerKeys(text));
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = fmt::format("malformed JSON: {}", Engine::BoundedJson::Excerpt(e.what(), 200));
        return std::nullopt;
    }
}

bool JsonReadContext::Fail(std::string_view message) {
    if (error.empty()) {
        const std::string where = Path();
        error = where.empty() ? std::string(message) : fmt::format("{}: {}", where, message);
    }
    return false;
}

std::string JsonReadContext::Path() const {
    std::string out;
    for (const std::string& part : path) {
        // Index parts join without a dot: SubQuests, [1] and State give SubQuests[1].State.
        if (!out.empty() && (part.empty() || part.front() != '[')) out += '.';
        out += part;
    }
    return out;
}

JsonReadContext::Scope::Scope(JsonReadContext& context, std::string_view member) : context(context) {
    // Dictionary keys come from the file; the path names them only briefly.
    context.path.emplace_back(Engine::BoundedJson::Excerpt(member, 40));
}

JsonReadContext::Scope::Scope(JsonReadContext& context, std::size_t index) : context(context) {
    context.path.push_back(fmt::format("[{}]", index));
}

// Removes the last part, whichever scope added it, so scopes must end in reverse order of entry.
// Fail has to run while the scope lives for its part to appear in the message.
JsonReadContext::Scope::~Scope() {
    context.path.pop_back();
}

}  // namespace Quorvel
