/*
 * Turns the text of one progression table into a JSON document and reads typed fields out of it.
 * Read loads the bound file and hands its text to Parse, which first rewrites bare integer keys
 * and then runs the strict parser. Callers pass objects of that document back to the field
 * readers; Color and the scalar readers share one pattern: look the member up with Find, return
 * the fallback silently when it is absent, and log through Error when its type is wrong. The
 * reader keeps only the file name, not the document.
 */
#include "content/ProgressionContent.h"

#include <cctype>

#include "platform/core/Runtime.h"
#include "platform/storage/BoundedJson.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UISystem.h"

namespace Quorvel {

// A failed load is logged here and a failed parse in Parse, so a caller that gets nothing has no
// need to log it again.
std::optional<nlohmann::json> ProgressionContent::Read() const {
    std::string error;
    const std::optional<std::string> text =
        Engine::BoundedFile::ReadText(file, Engine::BoundedFile::ContentBytes, &error);
    if (!text) {
        Engine::Log::Error(Category, "cannot read the file ({}); its table stays empty", error);
        return std::nullopt;
    }
    return Parse(*text);
}

std::optional<nlohmann::json> ProgressionContent::Parse(std::string_view text) const {
    std::string error;
    std::optional<nlohmann::json> document = Engine::BoundedJson::Parse(QuoteBareIntegerKeys(text), &error);
    if (!document) Engine::Log::Error(Category, "{}: not a JSON document ({}); its table stays empty", file, error);
    return document;
}

// Copies the text while tracking whether it is inside a string. For {0:5,-1:6} it sees '{' before
// 0 and ',' before -1, finds ':' after each, and gives {"0":5,"-1":6}. In [1,23] the 23 also
// follows a comma, but ']' comes after it, so it stays a number.
std::string ProgressionContent::QuoteBareIntegerKeys(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 16);
    bool inString = false;
    // The last significant character outside strings: a key can only follow '{' or ','.
    char last = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            out += c;
            // A backslash takes the next character with it, so an escaped quote does not end the
            // string.
            if (c == '\\' && i + 1 < text.size()) {
                out += text[++i];
            } else if (c == '"') {
                inString = false;
                last = '"';
            }
            continue;
        }
        if (c == '"') {
            inString = true;
            out += c;
            continue;
        }
        const bool digit = std::isdigit(static_cast<unsigned char>(c)) || c == '-';
        if (digit && (last == '{' || last == ',')) {
            std::size_t j = i + 1;
            while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
            // Spaces may stand between the key and its colon; they are skipped only to look ahead,
            // and the main loop copies them afterwards.
            std::size_t k = j;
            while (k < text.size() && std::isspace(static_cast<unsigned char>(text[k]))) ++k;
            if (k < text.size() && text[k] == ':') {
                out += '"';
                out.append(text.substr(i, j - i));
                out += '"';
                // The loop's own ++i then moves to j, the first character after the key.
                i = j - 1;
                last = '"';
                continue;
            }
        }
        out += c;
        // Spaces leave last as it is, so a key on a new line after a comma is still recognised.
        if (!std::isspace(static_cast<unsigned char>(c))) last = c;
    }
    return out;
}

// Reads two hex digits per channel and scales 0..255 to 0..1. "#FF8000" gives 255, 128 and 0, so
// about (1.0, 0.502, 0.0) with alpha 1. Upper and lower case are both accepted; a bad digit
// rejects the whole text.
std::optional<Engine::Color> ProgressionContent::ParseHexColor(std::string_view text) {
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    float parts[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    // Seven characters give p = 0 to 2 and leave alpha at 1; nine characters also fill p = 3.
    for (std::size_t p = 0; p * 2 + 1 < text.size(); ++p) {
        int value = 0;
        for (std::size_t d = 0; d < 2; ++d) {
            const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[1 + p * 2 + d])));
            int digit = 0;
            if (c >= '0' && c <= '9') {
                digit = c - '0';
            } else if (c >= 'a' && c <= 'f') {
                digit = 10 + (c - 'a');
            } else {
                return std::nullopt;
            }
            value = value * 16 + digit;
        }
        parts[p] = static_cast<float>(value) / 255.0f;
    }
    return Engine::Color(parts[0], parts[1], parts[2], parts[3]);
}

std::string ProgressionContent::Translate(std::string_view key) {
    Engine::UISystem* ui = Engine::UISystem::Of(Engine::Runtime::Current());
    // Has is asked first so that an unknown key comes back as itself.
    if (!ui || !ui->Locale().Has(key)) return std::string(key);
    return ui->Locale().Get(key);
}

// The pointer leads into o, so it must not outlive that document. A value that is not an object
// counts as having no members. A member holding JSON null is found, so it reaches the caller's
// type check instead of passing as absent.
const nlohmann::json* ProgressionContent::Find(const nlohmann::json& o, std::string_view key) {
    if (!o.is_object()) return nullptr;
    auto it = o.find(std::string(key));
    return it == o.end() ? nullptr : &*it;
}

void ProgressionContent::Error(std::string_view where, std::string_view key, std::string_view message) const {
    // An empty where leaves out the parent path, so the message has no leading dot.
    if (where.empty()) {
        Engine::Log::Error(Category, "{}: field {} {}", file, key, message);
    } else {
        Engine::Log::Error(Category, "{}: field {}.{} {}", file, where, key, message);
    }
}

const nlohmann::json* ProgressionContent::Array(const nlohmann::json& o, std::string_view key, std::string_view where,
                                                bool required) const {
    const nlohmann::json* v = Find(o, key);
    if (!v) {
        if (required) Error(where, key, "is missing");
        return nullptr;
    }
    if (!v->is_array()) {
        Error(where, key, "is not a list");
        return nullptr;
    }
    return v;
}

int ProgressionContent::Int(const nlohmann::json& o, std::string_view key, int fallback, std::string_view where) const {
    const nlohmann::json* v = Find(o, key);
    if (!v) return fallback;
    // The JSON library holds 3.0 as a floating-point value, so it is refused here, while Float
    // takes both 3 and 3.0.
    if (!v->is_number_integer()) {
        Error(where, key, "is not a whole number; the default is used");
        return fallback;
    }
    return v->get<int>();
}

float ProgressionContent::Float(const nlohmann::json& o, std::string_view key, float fallback,
                                std::string_view where) const {
    const nlohmann::json* v = Find(o, key);
    if (!v) return fallback;
    if (!v->is_number()) {
        Error(where, key, "is not a number; the default is used");
        return fallback;
    }
    return v->get<float>();
}

bool ProgressionContent::Bool(const nlohmann::json& o, std::string_view key, bool fallback,
                              std::string_view where) const {
    const nlohmann::json* v = Find(o, key);
    if (!v) return fallback;
    if (!v->is_boolean()) {
        Error(where, key, "is not true or false; the default is used");
        return fallback;
    }
    return v->get<bool>();
}

std::string ProgressionContent::String(const nlohmann::json& o, std::string_view key, std::string fallback,
                                       std::string_view where) const {
    const nlohmann::json* v = Find(o, key);
    if (!v) return fallback;
    if (!v->is_string()) {
        Error(where, key, "is not a text; the default is used");
        return fallback;
    }
    return v->get<std::string>();
}

Engine::Color ProgressionContent::Color(const nlohmann::json& o, std::string_view key, Engine::Color fallback,
                                        std::string_view where) const {
    const nlohmann::json* v = Find(o, key);
    if (!v) return fallback;
    // A text that is no valid colour falls through to the same error as a value of another type.
    if (v->is_string()) {
        if (auto c = ParseHexColor(v->get<std::string>())) return *c;
    }
    Error(where, key, "is not a colour #RRGGBB or #RRGGBBAA; the default is used");
    return fallback;
}

}  // namespace Quorvel
