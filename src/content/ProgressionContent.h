#pragma once
// Reading the progression tables (skins, quests, rank pass, chest rates). A
// reader is bound to one file; every read names the file and the field in its
// error line and gives the caller's fallback, so a damaged table never stops
// the game.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "types/EnumNames.h"

namespace Quorvel {

class ProgressionContent {
public:
    static constexpr std::string_view Category = "Progression";

    explicit ProgressionContent(std::string file) : file(std::move(file)) {}

    /// The document of the reader's file, or nothing (logged) when missing or malformed.
    std::optional<nlohmann::json> Read() const;
    /// The document in `text`; member names that are bare integers ({0:0}) are accepted.
    std::optional<nlohmann::json> Parse(std::string_view text) const;

    const std::string& File() const { return file; }

    /// The array member `key` of `o`, or null (logged when present but not an array, or missing and required).
    const nlohmann::json* Array(const nlohmann::json& o, std::string_view key, std::string_view where,
                                bool required) const;
    int Int(const nlohmann::json& o, std::string_view key, int fallback, std::string_view where) const;
    float Float(const nlohmann::json& o, std::string_view key, float fallback, std::string_view where) const;
    bool Bool(const nlohmann::json& o, std::string_view key, bool fallback, std::string_view where) const;
    std::string String(const nlohmann::json& o, std::string_view key, std::string fallback,
                       std::string_view where) const;
    /// "#RRGGBB" or "#RRGGBBAA".
    Engine::Color Color(const nlohmann::json& o, std::string_view key, Engine::Color fallback,
                        std::string_view where) const;

    /// An enumeration member written by name (or by its number).
    template <class E>
    std::optional<E> Enum(const nlohmann::json& o, std::string_view key, std::string_view where) const {
        const nlohmann::json* v = Find(o, key);
        if (!v) {
            Error(where, key, "is missing");
            return std::nullopt;
        }
        if (v->is_string()) {
            if (auto e = ParseEnum<E>(v->get<std::string>())) return e;
        } else if (v->is_number_integer()) {
            if (auto e = EnumFromInt<E>(v->get<long long>())) return e;
        }
        Error(where, key, "names no known value");
        return std::nullopt;
    }

    void Error(std::string_view where, std::string_view key, std::string_view message) const;

    /// Quotes member names that are bare integers so a strict JSON reader takes them.
    static std::string QuoteBareIntegerKeys(std::string_view text);
    /// The current language's text for `key`; the key itself when it has none or no UI is running.
    static std::string Translate(std::string_view key);
    /// Parses "#RRGGBB" / "#RRGGBBAA".
    static std::optional<Engine::Color> ParseHexColor(std::string_view text);

private:
    static const nlohmann::json* Find(const nlohmann::json& o, std::string_view key);
    std::string file;
};

}  // namespace Quorvel
