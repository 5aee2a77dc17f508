#pragma once
// JSON from outside the program, parsed within limits. Before the parser sees
// the text, one linear pass refuses nesting deeper than the readers need and
// objects with more members than any real file has: later walks over the tree
// (printing it, copying it, the readers' own descent) then stay shallow, and
// no object makes insertion time grow with the square of its size.
// Values shown in log lines go through Excerpt, never a whole dump.

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/BoundedFile.h"

namespace Quorvel::Engine::BoundedJson {

struct Limits {
    std::size_t MaxDepth = 64;
    std::size_t MaxMembers = 10000;  // members of one object
};

/// Nothing when the text keeps within `limits`, else what is exceeded and at which byte.
std::optional<std::string> Breach(std::string_view text, const Limits& limits = {});

/// At most `maxChars` characters of `text` for a log line, control characters
/// escaped, the cut marked with the full length.
std::string Excerpt(std::string_view text, std::size_t maxChars = 60);

/// A short description of a value for a log line: scalars as written (cut
/// short), containers by kind and size.
template <class J>
std::string Describe(const J& value) {
    if (value.is_object()) return fmt::format("an object of {} members", value.size());
    if (value.is_array()) return fmt::format("an array of {} elements", value.size());
    if (value.is_string()) return Excerpt(value.dump(-1, ' ', false, J::error_handler_t::replace));
    return Excerpt(value.dump());
}

/// The parsed document, or nothing with `error` saying what and where.
template <class J = nlohmann::json>
std::optional<J> Parse(std::string_view text, std::string* error = nullptr, const Limits& limits = {}) {
    if (auto breach = Breach(text, limits)) {
        if (error) *error = std::move(*breach);
        return std::nullopt;
    }
    try {
        return J::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // The parser's message quotes the token it stopped at, which may be long.
        if (error) *error = fmt::format("at byte {}: {}", e.byte, Excerpt(e.what(), 200));
        return std::nullopt;
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = Excerpt(e.what(), 200);
        return std::nullopt;
    }
}

/// A JSON file read through BoundedFile and parsed as Parse does; `error` names the path.
template <class J = nlohmann::json>
std::optional<J> ReadFile(const std::filesystem::path& path, std::string* error = nullptr,
                          std::size_t maxBytes = BoundedFile::ContentBytes, const Limits& limits = {}) {
    std::string why;
    const std::optional<std::string> text = BoundedFile::ReadText(path, maxBytes, &why);
    if (!text) {
        if (error) *error = std::move(why);
        return std::nullopt;
    }
    std::optional<J> document = Parse<J>(*text, &why, limits);
    if (!document && error) *error = fmt::format("{}: {}", path.string(), why);
    return document;
}

}  // namespace Quorvel::Engine::BoundedJson
