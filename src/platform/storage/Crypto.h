#pragma once
// AES-128-CBC with PKCS #7 padding, and Base64 (standard alphabet, padded).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quorvel::Engine {

namespace Crypto {
/// `key` and `iv` must be 16 bytes each.
std::string Aes128CbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
/// nullopt on a wrong key or damaged data (bad padding, wrong length).
std::optional<std::string> Aes128CbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);
std::string Base64Encode(std::string_view bytes);
/// nullopt when the text is not valid Base64.
std::optional<std::string> Base64Decode(std::string_view text);
}  // namespace Crypto

}  // namespace Quorvel::Engine
