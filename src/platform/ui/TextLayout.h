#pragma once
// Breaks rich-text spans into lines that fit a width, in canvas units.
// Words wrap at spaces; a word longer than the whole width is broken between
// characters (texts without spaces, such as Korean sentences, still wrap).
// Adjacent pieces of one style are merged so each line draws few text runs.

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/RichText.h"
#include "platform/ui/UITextMetrics.h"

namespace Quorvel::Engine {

struct TextLayoutParams {
    float fontSize = 36.0f;  // canvas units
    float scale = 1.0f;      // screen pixels per canvas unit; text is measured at fontSize x scale
    bool bold = false;
    float maxWidth = 0.0f;  // canvas units; 0 or less: no wrapping
    float lineSpacing = 1.0f;
    bool operator==(const TextLayoutParams&) const = default;
};

struct TextPiece {
    std::string text;
    std::optional<Color> color;
    bool bold = false;
    float x = 0.0f;  // from the line's left edge
    float width = 0.0f;
};

struct TextLine {
    std::vector<TextPiece> pieces;
    float width = 0.0f;
};

struct TextLayoutResult {
    std::vector<TextLine> lines;
    float lineHeight = 0.0f;  // baseline distance including line spacing
    float width = 0.0f;       // widest line
    float Height() const { return lineHeight * static_cast<float>(lines.size()); }
};

class TextLayout {
public:
    static TextLayoutResult Layout(const std::vector<RichSpan>& spans, const TextLayoutParams& params,
                                   const UITextMetrics& metrics);
};

}  // namespace Quorvel::Engine
