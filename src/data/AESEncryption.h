#pragma once
// The save files' cipher: AES-128-CBC with PKCS #7 padding over the UTF-8
// text, carried as Base64. Key and initialisation vector are the same 16
// bytes, derived from a key text (the save file's own name): its UTF-8 bytes
// copied into 16 zero bytes and cut off after 16. No key material is stored.

#include <optional>
#include <string>
#include <string_view>

namespace Quorvel::AESEncryption {

/// The 16 key bytes (also the IV) derived from `key`.
std::string KeyBytes(std::string_view key);

/// Base64 of the enciphered UTF-8 bytes of `textToEncrypt`.
std::string Encrypt(std::string_view textToEncrypt, std::string_view key);

/// The plain text, or nullopt with `error` naming the failing step: bad
/// Base64, a wrong key or damaged data (bad padding), or bytes that are not
/// UTF-8.
std::optional<std::string> Decrypt(std::string_view textToDecrypt, std::string_view key, std::string* error = nullptr);

/// Whether `bytes` is well-formed UTF-8 (no overlongs, no surrogates).
bool IsValidUtf8(std::string_view bytes);

}  // namespace Quorvel::AESEncryption
