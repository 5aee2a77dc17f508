#pragma once
// Minimal UTF-8 decoding for the text layer. Malformed bytes decode as
// U+FFFD one byte at a time, so a damaged string still renders.

#include <cstddef>
#include <string_view>

namespace Quorvel::Engine::Utf8 {

/// Decodes the code point at `pos` and advances `pos` past it.
char32_t Next(std::string_view text, std::size_t& pos);
/// Number of code points.
std::size_t Length(std::string_view text);
/// East Asian wide characters (Hangul, CJK), which take about a full em.
bool IsWide(char32_t cp);

}  // namespace Quorvel::Engine::Utf8
