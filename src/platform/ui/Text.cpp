/*
 * Lays out the string and turns it into textured quads in the element's own space, with y up.
 * Measuring, fitting and drawing share one cached layout, so a request with other parameters
 * replaces it and changes what earlier returned references show. BuildBatches therefore settles
 * the font size first, then fetches the layout for that size and walks its lines downwards.
 */
#include "platform/ui/Text.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"

namespace Quorvel::Engine {

const TextLayoutResult& Text::LayoutFor(const UITextMetrics& metrics, const TextLayoutParams& params) {
    CacheKey key{Value, params, RichText};
    // Compared beside the key, so a layout measured without a device is redone once there is one.
    const bool withDevice = metrics.Device() != nullptr;
    if (!cacheValid || withDevice != cachedWithDevice || !(key == cachedKey)) {
        // Before the :: the name RichText finds the class; as the argument it is this object's
        // bool member.
        cached = TextLayout::Layout(RichText::Parse(Value, RichText), params, metrics);
        cachedKey = std::move(key);
        cachedWithDevice = withDevice;
        cacheValid = true;
    }
    return cached;
}

const TextLayoutResult& Text::GetLayout(const UITextMetrics& metrics, float scale) {
    return LayoutAt(metrics, scale, FontSize);
}

const TextLayoutResult& Text::LayoutAt(const UITextMetrics& metrics, float scale, float fontSize) {
    // A width of 0 turns wrapping off.
    TextLayoutParams p{fontSize, scale, Bold, Wrap ? Rect().Rect().width : 0.0f, LineSpacing};
    return LayoutFor(metrics, p);
}

float Text::FittedFontSize(const UITextMetrics& metrics, float scale, float textScale) {
    if (textScale <= 1.0f || Value.empty()) return FontSize;
    const UIRect r = Rect().Rect();
    FitKey key{Value, FontSize, textScale, scale, r.width, r.height};
    if (key == fitKey) return fitted;
    const auto fits = [&](float size) {
        const TextLayoutResult& layout = LayoutAt(metrics, scale, size);
        return layout.width <= r.width + 0.5f && layout.Height() <= r.height + 0.5f;
    };
    // Step down from the full scale until the text fits; one that overflows as authored keeps its size.
    float size = FontSize;
    if (fits(FontSize)) {
        // With FontSize 40 and textScale 1.25 the sizes tried are 50, 48, 46, 44 and 42. Reaching
        // 40 ends the loop and leaves size at FontSize, which is already known to fit.
        for (float s = FontSize * textScale; s > FontSize; s = std::max(FontSize, s - FontSize * 0.05f)) {
            if (fits(s)) {
                size = s;
                break;
            }
        }
    }
    fitKey = std::move(key);
    fitted = size;
    return size;
}

Vec2 Text::PreferredSize(const UITextMetrics& metrics, float scale, float width) {
    TextLayoutParams p{FontSize, scale, Bold, Wrap ? width : 0.0f, LineSpacing};
    const TextLayoutResult& r = LayoutFor(metrics, p);
    return {r.width, r.Height()};
}

void Text::BuildBatches(const UIDrawContext& context, std::vector<UIBatch>& out) {
    RenderDevice* device = context.metrics.Device();
    if (!device || Value.empty()) return;
    const float scale = context.scale;
    const float fontSize = FittedFontSize(context.metrics, scale, context.textScale);
    const TextLayoutResult& layout = LayoutAt(context.metrics, scale, fontSize);
    const UIRect r = Rect().Rect();
    const Vec2 frac = AnchorFraction(Alignment);
    const float blockHeight = layout.Height();
    // The free height is split by the vertical fraction. With r.y -50, height 100, a block of 40
    // and fraction 0.5, the first line starts at 50 - 30 = 20 and the block ends at -20.
    float lineTop = r.y + r.height - (r.height - blockHeight) * (1.0f - frac.y);
    const TextRunStyle baseStyle{fontSize * scale, Bold};
    for (const TextLine& line : layout.lines) {
        const float lineBottom = lineTop - layout.lineHeight;
        // Drops the first line that would cross the bottom edge and all lines after it; 0.01
        // absorbs rounding.
        if (Overflow == VerticalOverflow::Truncate && lineBottom < r.y - 0.01f) break;
        const float left = r.x + (r.width - line.width) * frac.x;
        for (const TextPiece& piece : line.pieces) {
            if (piece.text.empty()) continue;
            TextRunStyle style = baseStyle;
            style.bold = piece.bold || Bold;
            const TextRun run = device->RenderTextRun(piece.text, style);
            if (run.texture == 0 || run.width <= 0 || run.height <= 0) continue;
            // Runs are rendered in pixels at fontSize * scale, so dividing by scale returns to
            // canvas units: 120 pixels at scale 2 are 60 units.
            const float w = static_cast<float>(run.width) / scale;
            const float h = static_cast<float>(run.height) / scale;
            // Centres the run in its line: a height of 40 in a line of 44 starts 2 units below the
            // line's top.
            const float top = lineTop - (layout.lineHeight - h) * 0.5f;
            UIBatch batch;
            batch.texture = run.texture;
            batch.blend = Blend;
            // A tagged colour replaces the tint's colour but is still multiplied by its alpha, so
            // fading the text fades tagged pieces too.
            batch.mesh.AddQuad({left + piece.x, top - h, w, h},
                               piece.color ? piece.color->WithAlpha(piece.color->a * Tint.a) : Tint);
            out.push_back(std::move(batch));
        }
        lineTop = lineBottom;
    }
}

}  // namespace Quorvel::Engine
