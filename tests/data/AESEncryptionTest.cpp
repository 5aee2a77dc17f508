/*
 * Checks the text cipher of the save files, keyed by file name, against fixed results in both
 * directions, so that an error shared by Encrypt and Decrypt cannot cancel itself out. The failure
 * cases tell three kinds of refusal apart by their error text: not Base64, not decipherable, and
 * deciphered bytes that are not UTF-8. The tests share no state.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/AESEncryption.h"

namespace Quorvel {
namespace {

// Expected texts come from the command line, with K the hex of the key text's
// first 16 bytes (zero-filled):
//   printf '<text>' | openssl enc -aes-128-cbc -K $K -iv $K -base64 -A
TEST(DataAESEncryption, MatchesOpensslForTheFileNameKey) {
    struct Case {
        const char* key;
        const char* text;
        const char* cipher;
    };
    const Case cases[] = {
        {"currency.sav", R"({"Gold":0,"Gem":0})", "vmbhXSf4LkdExdErtyoI24bxbuiwvpGO+Jo57i1Tz/8="},
        {"currency.sav", R"({"Gold":1500,"Gem":700})", "26qlxksOOe12mvF5HhBlvlacLfAqe/cNa8pzP2Pmar4="},
        // Exactly 16 bytes of name, and a longer name cut off after 16.
        {"achievements.sav", R"({"GetTutoBonus":true,"GetComingSoonBonus":1,"IsDirty":true})",
         "C3Db93CqU0AWYNV9JKXLshgYyAgqClP687Fjwl8z8HHIlOLwP52ikQEK6uFkkp3Xp1oJ/EAq8muvPjM8ULsYdw=="},
        {"extrabonus-copy.sav", R"({"GetTutoBonus":true,"GetComingSoonBonus":1,"IsDirty":true})",
         "tTKXy+VxXs+o/7l/Px98Pu9jh2W/GcSwrLFDZZQL2ObAxA7DjhyBhS6AKsCQGWz4mu1AxjMslmd9ADQDtF5h3Q=="},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AESEncryption::Encrypt(c.text, c.key), c.cipher) << c.key << ' ' << c.text;
        EXPECT_EQ(AESEncryption::Decrypt(c.cipher, c.key), c.text) << c.key << ' ' << c.text;
    }
    // The length is given because a string built from the literal alone would end at its first
    // zero byte.
    EXPECT_EQ(AESEncryption::KeyBytes("ab"), std::string("ab\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 16));
}

TEST(DataAESEncryption, DamagedTextOrAnotherFilesKeyDoesNotDecipher) {
    const std::string cipher = AESEncryption::Encrypt(R"({"Gold":0,"Gem":0})", "currency.sav");
    std::string flippedLastBlock = cipher;
    // The 18-byte text fills two blocks, 32 bytes, which Base64 writes as 44 characters ending in
    // one '='. The third character from the end is therefore data, and swapping it for another
    // Base64 letter damages only the last block.
    flippedLastBlock[flippedLastBlock.size() - 3] = flippedLastBlock[flippedLastBlock.size() - 3] == 'A' ? 'B' : 'A';
    struct Case {
        const char* what;
        std::string text;
        const char* key;
        const char* errorPart;
    };
    // An empty text encrypts to one block of padding, 24 characters. Its first 8 are valid Base64
    // but give 6 bytes, less than a block.
    const Case cases[] = {
        {"not Base64", "not base64!", "currency.sav", "Base64"},
        {"Base64 without padding", cipher.substr(0, cipher.size() - 1), "currency.sav", "Base64"},
        {"empty text", "", "currency.sav", "does not decipher"},
        {"one block short", AESEncryption::Encrypt("", "currency.sav").substr(0, 8), "currency.sav",
         "does not decipher"},
        {"bad padding", flippedLastBlock, "currency.sav", "does not decipher"},
        {"copied under another name", cipher, "items.sav", "does not decipher"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(AESEncryption::Decrypt(c.text, c.key, &error).has_value()) << c.what;
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << c.what << " gave: " << error;
    }
}

TEST(DataAESEncryption, DecipheredBytesMustBeUtf8) {
    std::string error;
    // 0xC3 opens a two-byte sequence and 0x28 cannot continue it.
    const std::string cipher = AESEncryption::Encrypt("\"\xC3\x28\"", "currency.sav");
    EXPECT_FALSE(AESEncryption::Decrypt(cipher, "currency.sav", &error).has_value());
    EXPECT_NE(error.find("UTF-8"), std::string::npos) << error;

    EXPECT_TRUE(AESEncryption::IsValidUtf8("plain \xEB\xB3\xB4\xEC\x83\x81 \xF0\x9F\x8E\xB1"));
    // In order: a lone continuation byte, two overlong forms, a surrogate, a code point above
    // U+10FFFF and a sequence cut short.
    for (const char* bad : {"\x80", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82"}) {
        EXPECT_FALSE(AESEncryption::IsValidUtf8(bad)) << "bytes of length " << std::string(bad).size();
    }
}

}  // namespace
}  // namespace Quorvel
