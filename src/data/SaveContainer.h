#pragma once
// The one-string binary container around every save file's text: a
// serialization stream header, one string record and the end-of-message
// record. Integers are little-endian; the string's UTF-8 length is written in
// 7-bit groups, lowest first, with the high bit set on every byte but the last.

#include <optional>
#include <string>
#include <string_view>

namespace Quorvel::SaveContainer {

/// The container bytes holding `text`.
std::string Write(std::string_view text);

/// The string held by `bytes`; nullopt with `error` saying what is wrong and at
/// which offset when the bytes are not exactly such a container.
std::optional<std::string> Read(std::string_view bytes, std::string* error = nullptr);

}  // namespace Quorvel::SaveContainer
