/*
 * Checks AES-128-CBC and Base64 helpers against outside references and against damaged input.
 * Encryption is compared with the openssl command line run on the same plain text, key and IV,
 * then reversed to recover the plain text. Base64 is tested with fixed pairs, with every byte
 * value and with malformed text. A failed decode or decrypt is reported as nullopt, which keeps it
 * apart from a valid empty result.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "TempDir.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/Crypto.h"

using namespace Quorvel::Engine;

namespace {

const std::string kKey = "currency.sav\0\0\0\0";
const std::string kIv = std::string("0123456789abcdef");

// Turns each byte into two digits, high half first: 0x5a becomes "5a". The loop variable is
// unsigned because a negative char would give a negative index into `digits`.
std::string Hex(std::string_view bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// Base64 cipher text as the openssl command line produces it for the same inputs.
std::string OpensslEncrypt(const std::filesystem::path& input, std::string_view key, std::string_view iv) {
    // Key and IV travel as hex because a command line cannot carry zero bytes. With -A the Base64
    // comes out on a single line, the form Base64Encode is compared with. The path stands in
    // single quotes, so it must not contain one itself.
    const std::string command = "openssl enc -aes-128-cbc -K " + Hex(key) + " -iv " + Hex(iv) + " -base64 -A -in '" +
                                input.string() + "' 2>/dev/null";
    std::FILE* pipe = popen(command.c_str(), "r");
    // The text has a space in it, so it cannot equal any Base64 result and the comparison fails
    // visibly.
    if (!pipe) return "popen failed";
    std::string out;
    char buffer[256];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    pclose(pipe);
    return out;
}

}  // namespace

TEST(PlatformStorageCrypto, AesMatchesTheOpensslCommandLineAndRoundTrips) {
    Testing::TempDir dir;
    const std::string key(kKey.data(), 16);
    // Empty, one short of a block, exactly a block, one past it, multi-byte UTF-8.
    const std::vector<std::string> plains = {"",
                                             "{\"Gold\":0,\"Gem\"",
                                             "{\"Gold\":0,\"Gem\":",
                                             "{\"Gold\":0,\"Gem\":0}",
                                             "\xea\xb3\xa8\xeb\x93\x9c 1500",
                                             std::string(1000, 'x')};
    for (const std::string& plain : plains) {
        const auto input = dir / "plain.txt";
        ASSERT_TRUE(AtomicFile::Write(input, plain).ok);
        const std::string cipher = Crypto::Aes128CbcEncrypt(plain, key, kIv);
        // The padding is added even when the text already fills its blocks: 0 and 15 bytes give
        // 16, while 16 bytes give 32.
        EXPECT_EQ(cipher.size(), (plain.size() / 16 + 1) * 16) << "PKCS #7 always adds 1 to 16 bytes";
        EXPECT_EQ(Crypto::Base64Encode(cipher), OpensslEncrypt(input, key, kIv)) << "plain '" << plain << "'";
        EXPECT_EQ(Crypto::Aes128CbcDecrypt(cipher, key, kIv), plain);
    }
}

TEST(PlatformStorageCrypto, DecryptRejectsDamagedCipherText) {
    const std::string key(kKey.data(), 16);
    const std::string cipher = Crypto::Aes128CbcEncrypt("{\"Gold\":1500,\"Gem\":700}", key, kIv);
    // The text has 23 bytes, so 9 bytes of padding fill the second block. The cases below depend
    // on there being exactly two blocks.
    ASSERT_EQ(cipher.size(), 32u);

    EXPECT_EQ(Crypto::Aes128CbcDecrypt("", key, kIv), std::nullopt) << "empty";
    EXPECT_EQ(Crypto::Aes128CbcDecrypt(cipher.substr(0, 31), key, kIv), std::nullopt) << "not whole blocks";
    // Damage to the last block scrambles its padding bytes.
    std::string damaged = cipher;
    // Index 31 is the last byte of the second block. Changing one bit or more of a block garbles
    // the whole of that block on decryption, padding included.
    damaged[31] = static_cast<char>(damaged[31] ^ 0x5a);
    EXPECT_EQ(Crypto::Aes128CbcDecrypt(damaged, key, kIv), std::nullopt) << "bad padding";
    // A different key: this particular pair fails on padding, as a wrong key usually does.
    const std::string otherKey = std::string("items.sav") + std::string(7, '\0');
    auto wrong = Crypto::Aes128CbcDecrypt(cipher, otherKey, otherKey);
    // Asks just for a result other than the plain text, since a wrong key can by chance produce
    // valid padding and return garbage.
    EXPECT_NE(wrong, std::optional<std::string>("{\"Gold\":1500,\"Gem\":700}"));
}

TEST(PlatformStorageCrypto, Base64EncodesWithEachPaddingCountAndDecodesBack) {
    // Lengths 1, 2 and 3 give two, one and no '=' signs. Entries with zero bytes state their
    // length, as a plain literal would end at the first zero, and the last entry reaches '+' and
    // '/', the two symbols outside letters and digits.
    struct Case {
        std::string bytes;
        std::string text;
    };
    const Case cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\0\0", 2), "AAA="},
        {std::string("\xff\xfe\x00", 3), "//4A"},
        {"\xfb\xff", "+/8="},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Crypto::Base64Encode(c.bytes), c.text);
        EXPECT_EQ(Crypto::Base64Decode(c.text), c.bytes) << "decoding '" << c.text << "'";
    }
    std::string all;
    // 256 bytes are 85 groups of three and one left over, so the round trip covers every byte
    // value and ends in two '=' signs.
    for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
    EXPECT_EQ(Crypto::Base64Decode(Crypto::Base64Encode(all)), all);
}

// Decoding is strict: nothing is skipped or repaired. "Zm9v" alone decodes to "foo", yet one line
// break after it makes the whole text invalid.
TEST(PlatformStorageCrypto, Base64RejectsInvalidText) {
    const char* invalid[] = {
        "Zg=",          // not whole quads
        "Zg===",        // too much padding
        "Z===",         // three '='
        "====",         // padding only
        "Zm9v\n",       // line break
        " Zm9v",        // leading white space
        "Zm 9",         // space inside
        "Zm9*",         // outside the alphabet
        "Zm-_",         // URL-safe alphabet
        "Z=9v",         // '=' in the middle
        "Zg==Zm9v",     // padding before more data
        "Zm9v\xc3\xa9"  // non-ASCII
    };
    for (const char* text : invalid) EXPECT_EQ(Crypto::Base64Decode(text), std::nullopt) << "'" << text << "'";
}
