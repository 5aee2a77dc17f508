/*
 * Keeps two font files in memory, opens them at requested sizes and decides which one draws each
 * stretch of a string. Load has to come first: it fills the byte blobs that Get opens fonts from,
 * and Get caches each opened handle until destruction. Provides asks a small probe font about a
 * glyph, and Split builds its runs from those answers.
 */
#include "platform/render/FontSet.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/render/Utf8.h"

namespace Quorvel::Engine {

struct FontSet::Blob {
    std::vector<char> bytes;  // must outlive every TTF_Font opened from it
};

namespace {
constexpr int ProbeSize = 16;  // size of the fonts used for glyph queries

bool IsNeutral(char32_t cp) {
    return cp == ' ' || cp == '\t' || cp == 0xA0 || cp == 0x3000;
}
}  // namespace

FontSet::FontSet() = default;

FontSet::~FontSet() {
    // Runs before the members are destroyed, so the blobs still exist while the fonts reading from
    // them are closed.
    for (auto& [key, font] : open) TTF_CloseFont(font);
}

bool FontSet::Load(const std::string& mainPath, const std::string& fallbackPath) {
    const std::string paths[2] = {mainPath, fallbackPath};
    for (int i = 0; i < 2; ++i) {
        std::ifstream in(paths[i], std::ios::binary | std::ios::ate);
        auto blob = std::make_unique<Blob>();
        if (in) {
            // The file was opened at its end, so tellg gives its size; a failed tellg returns -1
            // and becomes 0, which ends up as an empty blob.
            blob->bytes.resize(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)));
            in.seekg(0);
            if (!in.read(blob->bytes.data(), static_cast<std::streamsize>(blob->bytes.size()))) blob->bytes.clear();
        }
        if (blob->bytes.empty()) {
            Log::Warning("Render", "font file \"{}\" is missing or empty; {}", paths[i],
                         i == Main ? "text will not be drawn" : "glyphs the main font lacks will not be drawn");
            continue;
        }
        fontData[i] = std::move(blob);
        // Opening the probe font proves the bytes are a usable font; if that fails the blob is
        // dropped, so Loaded and HasFallback report it as absent.
        if (!Get(i, ProbeSize, false)) {
            Log::Error("Render", "font file \"{}\" could not be read as a font: {}", paths[i], TTF_GetError());
            fontData[i].reset();
        }
    }
    return Loaded();
}

_TTF_Font* FontSet::Get(int index, int pixelSize, bool bold) {
    if (index < 0 || index > 1 || !fontData[index]) return nullptr;
    // Clamping comes before the key is built, so sizes 0 and 1 share one cache entry.
    pixelSize = std::clamp(pixelSize, 1, 1024);
    auto key = std::make_tuple(index, pixelSize, bold);
    if (auto it = open.find(key); it != open.end()) return it->second;
    const auto& bytes = fontData[index]->bytes;
    // SDL reads straight from this memory without copying it, hence the lifetime rule on Blob. The
    // 1 passed to TTF_OpenFontRW hands over the stream, to be freed by SDL_ttf.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
    if (!font) return nullptr;
    if (bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    open.emplace(key, font);
    return font;
}

bool FontSet::Provides(int index, char32_t cp) {
    TTF_Font* f = Get(index, ProbeSize, false);
    return f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp)) != 0;
}

std::vector<TextSpan> FontSet::Split(std::string_view utf8) {
    std::vector<TextSpan> spans;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::size_t start = pos;
        const char32_t cp = Utf8::Next(utf8, pos);
        int font = Main;
        // A code point that neither font has stays with the main font.
        if (!Provides(Main, cp) && Provides(Fallback, cp)) font = Fallback;
        // Whitespace joins the current run if that font has it. With a main font lacking Hangul,
        // one Latin letter, two Hangul syllables parted by a space, and another letter give the
        // byte runs 0-1, 1-8 and 8-9.
        if (!spans.empty() && (spans.back().font == font || (IsNeutral(cp) && Provides(spans.back().font, cp)))) {
            spans.back().end = pos;
        } else {
            spans.push_back({start, pos, font});
        }
    }
    return spans;
}

}  // namespace Quorvel::Engine
