/*
 * Pins the exact bytes that SaveContainer puts around one string and the errors it gives for
 * anything else. The layout is a 17-byte header, five bytes that open the string record, a length
 * prefix, the text and one end byte. Read gives back the text, or no value and a message that says
 * what was wrong.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/SaveContainer.h"

namespace Quorvel {
namespace {

// Appends byte by byte, since a string built from a plain literal would stop at the first zero.
std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (const int v : values) out += static_cast<char>(v);
    return out;
}

TEST(DataSaveContainer, WritesTheOneStringStreamByteForByte) {
    const std::string text = "vmbhXSf4LkdExdErtyoI24bxbuiwvpGO+Jo57i1Tz/8=";
    // The last byte before the text, 0x2C, is its length of 44.
    const std::string expected = Bytes({0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00,
                                        0x00, 0x00, 0x00, 0x00, 0x00, 0x06, 0x01, 0x00, 0x00, 0x00, 0x2C}) +
                                 text + Bytes({0x0B});
    EXPECT_EQ(SaveContainer::Write(text), expected);
    EXPECT_EQ(SaveContainer::Read(expected), text);
}

// The low seven bits come first and the high bit says that more follow: 200 is 72 + 1 * 128,
// written as 0xC8 0x01.
TEST(DataSaveContainer, LengthPrefixTakesSevenBitsPerByte) {
    struct Case {
        std::size_t length;
        std::string prefix;
    };
    const Case cases[] = {
        {0, Bytes({0x00})},
        {127, Bytes({0x7F})},
        {128, Bytes({0x80, 0x01})},
        {200, Bytes({0xC8, 0x01})},
        {16384, Bytes({0x80, 0x80, 0x01})},
    };
    for (const Case& c : cases) {
        const std::string text(c.length, 'A');
        const std::string bytes = SaveContainer::Write(text);
        EXPECT_EQ(bytes.substr(22, c.prefix.size()), c.prefix) << c.length;
        EXPECT_EQ(bytes.size(), 22 + c.prefix.size() + c.length + 1) << c.length;
        EXPECT_EQ(SaveContainer::Read(bytes), text) << c.length;
    }
}

TEST(DataSaveContainer, RejectsAnythingButExactlyOneStringStream) {
    const std::string good = SaveContainer::Write("abc");
    struct Case {
        const char* what;
        std::string bytes;
        const char* errorPart;
    };
    std::string badHeader = good;
    badHeader[5] = 0x00;
    std::string badRecord = good;
    badRecord[17] = 0x07;
    std::string longLength = good;
    // Claims 16 bytes where only the three of abc and the end byte remain.
    longLength[22] = 0x10;
    // The fifth byte still has its high bit set, so the reader has to give up there.
    std::string sixByteLength = good.substr(0, 22) + Bytes({0x80, 0x80, 0x80, 0x80, 0x80, 0x01});
    const Case cases[] = {
        {"empty file", "", "byte 0: unexpected end of file"},
        {"header id", badHeader, "byte 5: header id should be -1"},
        {"record type", badRecord, "byte 17: string record should be 0x06"},
        {"truncated string", good.substr(0, good.size() - 2), "runs past the end"},
        {"length past the end", longLength, "string of 16 bytes runs past the end"},
        {"length of six bytes", sixByteLength, "longer than five bytes"},
        {"no end record", good.substr(0, good.size() - 1), "unexpected end of file"},
        {"trailing bytes", good + "x", "bytes after the end-of-message record"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(SaveContainer::Read(c.bytes, &error).has_value()) << c.what;
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << c.what << " gave: " << error;
    }
}

}  // namespace
}  // namespace Quorvel
