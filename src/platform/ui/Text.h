#pragma once
// A UI text: a UTF-8 string laid out in the element's rectangle with rich-text
// tags, nine-way alignment, wrapping and line spacing. The layout is cached
// until the string, the size, the width or the screen scale changes; each line
// is drawn as few device text runs, which the device caches as textures.

#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UIRect.h"

namespace Quorvel::Engine {

class Text : public Graphic {
public:
    enum class VerticalOverflow { Overflow, Truncate };

    std::string Value;
    float FontSize = 36.0f;  // canvas units
    TextAnchor Alignment = TextAnchor::MiddleCenter;
    float LineSpacing = 1.0f;
    bool Wrap = true;
    VerticalOverflow Overflow = VerticalOverflow::Overflow;
    bool RichText = true;
    bool Bold = false;

    /// Labels let pointers through to what lies under them unless asked otherwise.
    Text() { RaycastTarget = false; }

    void SetText(std::string value) { Value = std::move(value); }
    const std::string& GetText() const { return Value; }

    /// The layout for the current rectangle (wrapping at its width when Wrap is on).
    const TextLayoutResult& GetLayout(const UITextMetrics& metrics, float scale);
    /// The font size drawn with a text scale above 1: FontSize grown by `textScale` as far as the text
    /// still fits its rectangle (never below FontSize; a text that does not fit as authored stays so).
    float FittedFontSize(const UITextMetrics& metrics, float scale, float textScale);
    /// Width and height the text needs; with wrapping, at `width` (0: unlimited).
    Vec2 PreferredSize(const UITextMetrics& metrics, float scale, float width = 0.0f);

    void BuildBatches(const UIDrawContext& context, std::vector<UIBatch>& out) override;

private:
    struct CacheKey {
        std::string value;
        TextLayoutParams params;
        bool rich = true;
        bool operator==(const CacheKey&) const = default;
    };
    const TextLayoutResult& LayoutFor(const UITextMetrics& metrics, const TextLayoutParams& params);

    struct FitKey {
        std::string value;
        float fontSize = 0.0f, textScale = 0.0f, scale = 0.0f, width = 0.0f, height = 0.0f;
        bool operator==(const FitKey&) const = default;
    };
    const TextLayoutResult& LayoutAt(const UITextMetrics& metrics, float scale, float fontSize);

    FitKey fitKey;
    float fitted = 0.0f;
    CacheKey cachedKey;
    bool cacheValid = false;
    bool cachedWithDevice = false;
    TextLayoutResult cached;
};

}  // namespace Quorvel::Engine
