#pragma once
// Reading authored JSON documents. Parse errors become a logged error naming
// the source and an empty result; callers keep their safe defaults.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Quorvel::JsonContent {

/// The document in `path`, or nothing (with an error line) when it is missing or malformed.
std::optional<nlohmann::json> ReadFile(const std::string& path, std::string_view category);
/// The document in `text`; `sourceName` names it in error lines.
std::optional<nlohmann::json> Parse(std::string_view text, std::string_view sourceName, std::string_view category);

/// A number member in [min, max]. Missing keeps `fallback` silently; a wrong
/// type or range logs an error naming source and field and keeps `fallback`.
float ReadFloat(const nlohmann::json& doc, std::string_view field, float fallback, float min, float max,
                std::string_view sourceName, std::string_view category);
/// A string member; missing keeps `fallback`, a wrong type logs an error.
std::string ReadString(const nlohmann::json& doc, std::string_view field, const std::string& fallback,
                       std::string_view sourceName, std::string_view category);

}  // namespace Quorvel::JsonContent
