/*
 * Turns tagged UI text into styled spans and colour strings into colours. Parse scans the source
 * once, collects characters into one pending string, and closes that string into a span whenever
 * the style changes or a line breaks. Colour tags go through ParseColor, which falls back to the
 * name table when the value is not a hex code. StripTags runs the same parser and keeps only text
 * and breaks, so it agrees with Parse on what counts as a tag.
 */
#include "platform/ui/RichText.h"

#include <array>
#include <cctype>
#include <utility>

namespace Quorvel::Engine {

namespace {
// Values are packed as 0xRRGGBBAA. Names must be lower case here, because ParseColor lowers its
// input before comparing.
constexpr std::array<std::pair<std::string_view, std::uint32_t>, 22> namedColors{{
    {"aqua", 0x00FFFFFF},    {"black", 0x000000FF},    {"blue", 0x0000FFFF},      {"brown", 0xA52A2AFF},
    {"cyan", 0x00FFFFFF},    {"darkblue", 0x0000A0FF}, {"fuchsia", 0xFF00FFFF},   {"green", 0x008000FF},
    {"grey", 0x808080FF},    {"gray", 0x808080FF},     {"lightblue", 0xADD8E6FF}, {"lime", 0x00FF00FF},
    {"magenta", 0xFF00FFFF}, {"maroon", 0x800000FF},   {"navy", 0x000080FF},      {"olive", 0x808000FF},
    {"orange", 0xFFA500FF},  {"purple", 0x800080FF},   {"red", 0xFF0000FF},       {"silver", 0xC0C0C0FF},
    {"white", 0xFFFFFFFF},   {"yellow", 0xFFFF00FF},
}};

// Returns -1 for a character that is not a hex digit, which ParseColor uses to reject the whole
// value.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

Color FromPacked(std::uint32_t v) {
    return Color::FromBytes(static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
                            static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v));
}

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char matters for UTF-8 bytes: tolower is undefined for negative values
    // other than EOF.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}
}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view value) {
    // One matching pair of quotes is removed. The size check stops a lone quote from counting as
    // its own closing quote.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    if (!value.empty() && value[0] == '#') {
        const std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        std::uint32_t v = 0;
        for (char c : hex) {
            const int d = HexDigit(c);
            if (d < 0) return std::nullopt;
            v = (v << 4) | static_cast<std::uint32_t>(d);
        }
        // Six digits carry no alpha, so opaque is appended: "#FF8000" gives 0xFF8000, then
        // 0xFF8000FF.
        if (hex.size() == 6) v = (v << 8) | 0xFF;
        return FromPacked(v);
    }
    const std::string name = Lower(value);
    for (const auto& [n, packed] : namedColors) {
        if (n == name) return FromPacked(packed);
    }
    return std::nullopt;
}

std::vector<RichSpan> RichText::Parse(std::string_view src, bool parseTags) {
    std::vector<RichSpan> spans;
    std::vector<Color> colorStack;
    int boldDepth = 0;
    std::string current;

    // Closes the pending text with the style in force now. It must run before boldDepth or
    // colorStack changes, or text already read would take the new style. Empty text adds no span.
    auto flush = [&] {
        if (current.empty()) return;
        RichSpan s;
        s.text = std::move(current);
        if (!colorStack.empty()) s.color = colorStack.back();
        s.bold = boldDepth > 0;
        spans.push_back(std::move(s));
        current.clear();
    };
    auto lineBreak = [&] {
        flush();
        RichSpan s;
        s.lineBreak = true;
        spans.push_back(std::move(s));
    };

    std::size_t i = 0;
    while (i < src.size()) {
        const char c = src[i];
        if (c == '\n') {
            lineBreak();
            ++i;
            continue;
        }
        // Carriage returns are dropped even with tags off, so "\r\n" makes one break.
        if (c == '\r') {
            ++i;
            continue;
        }
        if (c == '<' && parseTags) {
            const std::size_t close = src.find('>', i + 1);
            const std::size_t nextOpen = src.find('<', i + 1);
            // A '<' counts as a tag start only if '>' comes before the next '<'. In "1 < 2 <b>"
            // the first '<' stays text and the second opens the tag.
            if (close != std::string_view::npos && (nextOpen == std::string_view::npos || nextOpen > close)) {
                const std::string_view body = src.substr(i + 1, close - i - 1);
                const std::string tag = Lower(body);
                bool handled = true;
                if (tag == "br" || tag == "br/" || tag == "br /") {
                    lineBreak();
                } else if (tag == "b") {
                    flush();
                    // A depth rather than a flag, so in "<b><b>x</b>y</b>" the y is still bold.
                    ++boldDepth;
                } else if (tag == "/b" && boldDepth > 0) {
                    flush();
                    --boldDepth;
                } else if (tag == "/color" && !colorStack.empty()) {
                    flush();
                    colorStack.pop_back();
                } else if (tag.rfind("color=", 0) == 0) {
                    // Lower keeps the length, so offset 6 after "color=" fits the original body
                    // too.
                    if (auto col = ParseColor(body.substr(6))) {
                        flush();
                        colorStack.push_back(*col);
                    } else {
                        handled = false;
                    }
                } else {
                    handled = false;
                }
                if (handled) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // For an unhandled tag only the '<' is added here; its remaining characters follow as
        // ordinary text on later passes.
        current.push_back(c);
        ++i;
    }
    flush();
    return spans;
}

std::string RichText::StripTags(std::string_view source) {
    std::string out;
    for (const RichSpan& s : Parse(source)) out += s.lineBreak ? std::string("\n") : s.text;
    return out;
}

}  // namespace Quorvel::Engine
