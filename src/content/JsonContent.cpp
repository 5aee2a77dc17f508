/*
 * Loads JSON documents and reads checked single values from them. ReadFile gets the text and
 * passes it to Parse, so both sources go through the same checks and give either an object or
 * nothing. The field readers then return a usable value in all cases, logging when the authored
 * one is rejected.
 */
#include "content/JsonContent.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/storage/BoundedJson.h"

namespace Quorvel::JsonContent {

using Engine::Log::Error;

std::optional<nlohmann::json> ReadFile(const std::string& path, std::string_view category) {
    std::string error;
    const std::optional<std::string> text =
        Engine::BoundedFile::ReadText(path, Engine::BoundedFile::ContentBytes, &error);
    if (!text) {
        Error(category, "{}: cannot open the file ({})", path, error);
        return std::nullopt;
    }
    return Parse(*text, path, category);
}

std::optional<nlohmann::json> Parse(std::string_view text, std::string_view sourceName, std::string_view category) {
    std::string error;
    std::optional<nlohmann::json> doc = Engine::BoundedJson::Parse(text, &error);
    if (!doc) {
        Error(category, "{}: malformed JSON: {}", sourceName, error);
        return std::nullopt;
    }
    // Callers look members up by name, so a document that is valid JSON but, say, a list is turned
    // away here.
    if (!doc->is_object()) {
        Error(category, "{}: the document must be a JSON object", sourceName);
        return std::nullopt;
    }
    return doc;
}

float ReadFloat(const nlohmann::json& doc, std::string_view field, float fallback, float min, float max,
                std::string_view sourceName, std::string_view category) {
    auto it = doc.find(field);
    if (it == doc.end()) return fallback;
    if (!it->is_number()) {
        Error(category, "{}: field '{}' must be a number; using {}", sourceName, field, fallback);
        return fallback;
    }
    const double value = it->get<double>();
    // Tested as a double, before narrowing to float. The finite test is needed because NaN would
    // pass both comparisons. Both limits are allowed, and a value beyond them is not clamped: with
    // limits 3 and 12 and fallback 6, 2.5 gives 6, not 3.
    if (!std::isfinite(value) || value < min || value > max) {
        Error(category, "{}: field '{}' = {} is outside [{}, {}]; using {}", sourceName, field, value, min, max,
              fallback);
        return fallback;
    }
    return static_cast<float>(value);
}

std::string ReadString(const nlohmann::json& doc, std::string_view field, const std::string& fallback,
                       std::string_view sourceName, std::string_view category) {
    auto it = doc.find(field);
    if (it == doc.end()) return fallback;
    if (!it->is_string()) {
        Error(category, "{}: field '{}' must be a string", sourceName, field);
        return fallback;
    }
    // An empty string in the document counts as a value and does not bring in the fallback.
    return it->get<std::string>();
}

}  // namespace Quorvel::JsonContent
