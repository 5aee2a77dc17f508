/*
 * Turns save text into Base64 cipher text and back. Encrypt derives the key bytes, enciphers, then
 * encodes; Decrypt undoes those steps in reverse, adds a UTF-8 check, and stops at the first step
 * that fails. Both go through KeyBytes, so a round trip needs key texts that yield the same 16
 * bytes.
 */
#include "data/AESEncryption.h"

#include <cstdint>

#include "platform/storage/Crypto.h"

namespace Quorvel::AESEncryption {

namespace {

constexpr std::size_t KeySize = 16;

void SetError(std::string* error, std::string_view text) {
    if (error) *error = std::string(text);
}

}  // namespace

std::string KeyBytes(std::string_view key) {
    // "currency.sav" has 12 bytes, so four zero bytes stay at the end. Keys that agree in their
    // first 16 bytes give the same result.
    std::string bytes(KeySize, '\0');
    key.copy(bytes.data(), KeySize);
    return bytes;
}

std::string Encrypt(std::string_view textToEncrypt, std::string_view key) {
    const std::string keyBytes = KeyBytes(key);
    return Engine::Crypto::Base64Encode(Engine::Crypto::Aes128CbcEncrypt(textToEncrypt, keyBytes, keyBytes));
}

std::optional<std::string> Decrypt(std::string_view textToDecrypt, std::string_view key, std::string* error) {
    const auto cipher = Engine::Crypto::Base64Decode(textToDecrypt);
    if (!cipher) {
        SetError(error, "the text is not valid Base64");
        return std::nullopt;
    }
    const std::string keyBytes = KeyBytes(key);
    auto plain = Engine::Crypto::Aes128CbcDecrypt(*cipher, keyBytes, keyBytes);
    if (!plain) {
        SetError(error, "the cipher text does not decipher with this file's key (wrong key or damaged data)");
        return std::nullopt;
    }
    // A wrong key can leave valid-looking padding by chance, so successful deciphering alone does
    // not prove the text is right.
    if (!IsValidUtf8(*plain)) {
        SetError(error, "the deciphered bytes are not UTF-8 text");
        return std::nullopt;
    }
    return plain;
}

bool IsValidUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<std::uint8_t>(bytes[i]);
        std::size_t extra = 0;
        std::uint32_t code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
            code = lead & 0x07;
        } else {
            // Lands here for stray continuation bytes (80 to BF), for C0 and C1, which could only
            // start overlong forms, and for F5 upwards, which would pass 0x10FFFF.
            return false;
        }
        // The sequence takes extra + 1 bytes. Since i is below the size, the subtraction cannot
        // wrap.
        if (bytes.size() - i <= extra) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<std::uint8_t>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        // E0 80 80 decodes to 0, which is below 0x800 and so overlong; E2 82 AC decodes to 0x20AC
        // and passes.
        if ((extra == 2 && code < 0x800) || (extra == 3 && (code < 0x10000 || code > 0x10FFFF))) return false;
        if (code >= 0xD800 && code <= 0xDFFF) return false;
        i += extra + 1;
    }
    return true;
}

}  // namespace Quorvel::AESEncryption
