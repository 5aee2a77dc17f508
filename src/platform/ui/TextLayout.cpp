/*
 * Places spans on lines from left to right, measuring text as it goes. Layout cuts each span into
 * words and spaces and decides where lines end, while LineBuilder owns the growing result, merges
 * neighbouring pieces of one style and keeps the line width current. Without a positive maxWidth,
 * spans are appended whole and only explicit breaks start lines.
 */
#include "platform/ui/TextLayout.h"

namespace Quorvel::Engine {

namespace {
// Gives the UTF-8 length from the lead byte: 0xED >> 4 is 0xE, so 3 bytes. An invalid lead counts
// as 1, so the caller's loop always advances.
std::size_t CodePointLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

class LineBuilder {
public:
    // Only references are kept, so both arguments must outlive the builder.
    LineBuilder(const TextLayoutParams& p, const UITextMetrics& m) : params(p), metrics(m) {}

    float Width(const std::string& text, bool bold) const {
        if (text.empty()) return 0.0f;
        TextRunStyle style{params.fontSize * params.scale, bold};
        // Measured at the screen pixel size, then divided back, so widths match the text as drawn
        // at this scale.
        return metrics.Measure(text, style).x / params.scale;
    }

    void Append(std::string text, const std::optional<Color>& color, bool bold) {
        TextLine& line = Current();
        if (!line.pieces.empty() && line.pieces.back().color == color && line.pieces.back().bold == bold) {
            TextPiece& last = line.pieces.back();
            last.text += text;
            // The joined text is measured again, because its width need not equal the sum of its
            // parts.
            last.width = Width(last.text, bold);
        } else {
            TextPiece piece{std::move(text), color, bold, line.width, 0.0f};
            piece.width = Width(piece.text, bold);
            line.pieces.push_back(std::move(piece));
        }
        line.width = line.pieces.back().x + line.pieces.back().width;
    }

    bool LineEmpty() { return Current().pieces.empty(); }
    float LineWidth() { return Current().width; }
    void NewLine() { result.lines.emplace_back(); }
    TextLine& Current() {
        if (result.lines.empty()) result.lines.emplace_back();
        return result.lines.back();
    }

    TextLayoutResult result;

private:
    const TextLayoutParams& params;
    const UITextMetrics& metrics;
};

bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}
}  // namespace

TextLayoutResult TextLayout::Layout(const std::vector<RichSpan>& spans, const TextLayoutParams& params,
                                    const UITextMetrics& metrics) {
    LineBuilder b(params, metrics);
    // Creates the first line up front. Without it a leading break would yield one line instead of
    // two, and empty input would have no line at all.
    b.Current();
    const bool wrap = params.maxWidth > 0.0f;
    // A little slack so a width fitted to the text does not wrap it on rounding.
    const float limit = params.maxWidth + 0.01f;
    for (const RichSpan& span : spans) {
        if (span.lineBreak) {
            b.NewLine();
            continue;
        }
        if (!wrap) {
            b.Append(span.text, span.color, span.bold);
            continue;
        }
        // Tokens are runs of spaces or of other characters.
        std::size_t i = 0;
        const std::string& s = span.text;
        while (i < s.size()) {
            std::size_t j = i;
            const bool space = IsSpace(s[i]);
            while (j < s.size() && IsSpace(s[j]) == space) ++j;
            std::string token = s.substr(i, j - i);
            i = j;
            if (space) {
                // Spaces at the start of a line are dropped. Elsewhere they are added without a
                // width check, since they are trimmed if the next word wraps.
                if (!b.LineEmpty()) b.Append(std::move(token), span.color, span.bold);
                continue;
            }
            const float w = b.Width(token, span.bold);
            // With maxWidth 100, a line at 60 and a word of 50 exceed 100.01, so the word wraps.
            if (b.LineWidth() + w <= limit) {
                b.Append(std::move(token), span.color, span.bold);
                continue;
            }
            if (!b.LineEmpty()) {
                // Drop the trailing space of the full line before wrapping.
                TextLine& line = b.Current();
                TextPiece& last = line.pieces.back();
                while (!last.text.empty() && IsSpace(last.text.back())) last.text.pop_back();
                // The last piece can end up empty with width 0; Text::BuildBatches skips such
                // pieces.
                last.width = b.Width(last.text, last.bold);
                line.width = last.x + last.width;
                b.NewLine();
                // A word that is still too long falls through and is broken up from the start of
                // the new line.
                if (w <= limit) {
                    b.Append(std::move(token), span.color, span.bold);
                    continue;
                }
            }
            // Longer than a whole line: break between characters.
            std::size_t k = 0;
            while (k < token.size()) {
                const std::size_t len =
                    std::min(CodePointLength(static_cast<unsigned char>(token[k])), token.size() - k);
                std::string cp = token.substr(k, len);
                k += len;
                const float cw = b.Width(cp, span.bold);
                // An empty line takes a character even if it is wider than the limit, so each line
                // holds at least one.
                if (!b.LineEmpty() && b.LineWidth() + cw > limit) b.NewLine();
                b.Append(std::move(cp), span.color, span.bold);
            }
        }
    }
    TextLayoutResult r = std::move(b.result);
    const TextRunStyle style{params.fontSize * params.scale, params.bold};
    // One height serves all lines and follows the text's base bold setting, not the bold of single
    // spans.
    r.lineHeight = metrics.LineHeight(style) / params.scale * params.lineSpacing;
    for (const TextLine& line : r.lines) r.width = std::max(r.width, line.width);
    return r;
}

}  // namespace Quorvel::Engine
