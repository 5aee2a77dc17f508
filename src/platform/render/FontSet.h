#pragma once
// The fonts of the text layer: a main font and a fallback for code points the
// main font lacks (Hangul), both loaded once into memory and opened per pixel
// size on demand. Split() cuts a string into runs that each one font draws.
// Used by the SDL device; needs SDL_ttf initialised (the device does that).

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

struct _TTF_Font;  // SDL_ttf's font handle, kept opaque here

namespace Quorvel::Engine {

struct TextSpan {
    std::size_t begin = 0;  // byte offsets into the string
    std::size_t end = 0;
    int font = 0;  // 0 main, 1 fallback
};

class FontSet {
public:
    static constexpr int Main = 0;
    static constexpr int Fallback = 1;

    FontSet();
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    /// Loads both files; a missing fallback only logs a warning. False when the main font is unusable.
    bool Load(const std::string& mainPath, const std::string& fallbackPath);
    bool Loaded() const { return fontData[Main] != nullptr; }
    bool HasFallback() const { return fontData[Fallback] != nullptr; }

    /// Runs of consecutive code points drawn by the same font. Spaces and other
    /// characters both fonts have stay in the current run.
    std::vector<TextSpan> Split(std::string_view utf8);
    /// Whether font `index` has a glyph for `cp`.
    bool Provides(int index, char32_t cp);

    /// The font at this pixel size (cached), or null when it is not loaded.
    _TTF_Font* Get(int index, int pixelSize, bool bold);

private:
    struct Blob;
    std::unique_ptr<Blob> fontData[2];
    std::map<std::tuple<int, int, bool>, _TTF_Font*> open;
};

}  // namespace Quorvel::Engine
