#pragma once
// Reading and writing whole JSON content files. Reading never throws: a file
// that cannot be opened or parsed is recorded in ContentErrors (with the
// parser's position) and gives nothing. Writing goes through a temporary file
// that replaces the target only once fully written, so a failed write leaves
// the old file intact.

#include <filesystem>
#include <optional>
#include <string>

#include "content/JsonFieldReader.h"

namespace Quorvel {

/// `label` names the file in messages (its path relative to the content folder).
std::optional<Json> ReadJsonFile(const std::filesystem::path& path, const std::string& label, ContentErrors& errors);

/// Parses a JSON text held inside a content field; errors name `label` and `field`.
std::optional<Json> ParseJsonText(const std::string& text, const std::string& label, const std::string& field,
                                  ContentErrors& errors);

/// Writes `document` indented by four spaces; false (with a logged error) when the file cannot be written.
bool WriteJsonFile(const std::filesystem::path& path, const Json& document);

/// A float as the shortest decimal that reads back as the same float, so files show 0.1 and not 0.100000001.
double CleanNumber(float value);

}  // namespace Quorvel
