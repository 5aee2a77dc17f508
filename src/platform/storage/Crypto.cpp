#include "platform/storage/Crypto.h"

#include <openssl/evp.h>

#include <cassert>
#include <memory>

namespace Quorvel::Engine::Crypto {

namespace {

constexpr std::size_t kBlockSize = 16;

struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// Runs one whole AES-128-CBC pass. The context is released on every path.
std::optional<std::string> RunCipher(std::string_view input, std::string_view key, std::string_view iv, bool encrypt) {
    assert(key.size() == kBlockSize && "Crypto: AES-128 key must be exactly 16 bytes");
    assert(iv.size() == kBlockSize && "Crypto: AES-128 IV must be exactly 16 bytes");
    if (key.size() != kBlockSize || iv.size() != kBlockSize) return std::nullopt;

    CipherContext ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return std::nullopt;
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, Bytes(key), Bytes(iv), encrypt ? 1 : 0) != 1) {
        return std::nullopt;
    }
    // PKCS #7 padding is EVP's default; stated so the contract is visible here.
    EVP_CIPHER_CTX_set_padding(ctx.get(), 1);

    std::string out(input.size() + kBlockSize, '\0');
    int written = 0;
    int finalWritten = 0;
    auto* outBytes = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx.get(), outBytes, &written, Bytes(input), static_cast<int>(input.size())) != 1) {
        return std::nullopt;
    }
    // On decryption this is where a wrong key or damaged data shows, as bad padding.
    if (EVP_CipherFinal_ex(ctx.get(), outBytes + written, &finalWritten) != 1) return std::nullopt;
    out.resize(static_cast<std::size_t>(written + finalWritten));
    return out;
}

bool IsBase64Char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

std::string Aes128CbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    return RunCipher(plain, key, iv, true).value_or(std::string());
}

std::optional<std::string> Aes128CbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    // A CBC cipher text is a non-empty whole number of blocks; anything else is damaged.
    if (cipher.empty() || cipher.size() % kBlockSize != 0) return std::nullopt;
    return RunCipher(cipher, key, iv, false);
}

std::string Base64Encode(std::string_view bytes) {
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), Bytes(bytes), static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    // EVP_DecodeBlock tolerates surrounding white space and misplaced '=', so the
    // text is checked strictly first: whole quads, alphabet only, at most two
    // '=' and only at the very end.
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
    for (std::size_t i = 0; i + padding < text.size(); ++i) {
        if (!IsBase64Char(text[i])) return std::nullopt;
    }
    if (text.empty()) return std::string();

    std::string out(3 * text.size() / 4, '\0');
    const int n =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()), Bytes(text), static_cast<int>(text.size()));
    if (n < 0) return std::nullopt;
    // EVP_DecodeBlock counts the padding as zero bytes; drop them.
    out.resize(static_cast<std::size_t>(n) - padding);
    return out;
}

}  // namespace Quorvel::Engine::Crypto
