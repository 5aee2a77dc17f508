#pragma once
// The rich-text subset of UI texts: <color=#RRGGBB>, <color=#RRGGBBAA>,
// <color=name>, </color>, <br>, <b>, </b>. Colour tags nest. Anything that is
// not one of these tags (an unknown tag, a bad colour, a closing tag without
// its opening one, a '<' without '>') is shown as plain text.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace Quorvel::Engine {

struct RichSpan {
    std::string text;
    std::optional<Color> color;  // none: the text's own colour
    bool bold = false;
    bool lineBreak = false;  // a break before nothing; `text` is empty
    bool operator==(const RichSpan&) const = default;
};

class RichText {
public:
    /// Splits `source` into spans; with `parseTags` false only '\n' breaks lines.
    static std::vector<RichSpan> Parse(std::string_view source, bool parseTags = true);
    /// "#RRGGBB", "#RRGGBBAA" or a colour name ("red", "white", ...).
    static std::optional<Color> ParseColor(std::string_view value);
    /// The text without any recognised tag (breaks become '\n').
    static std::string StripTags(std::string_view source);
};

}  // namespace Quorvel::Engine
