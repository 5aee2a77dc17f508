/*
 * Packs one string into a fixed binary frame and unpacks it again. Write() appends the fields in
 * order, and Read() walks the same order through a ByteReader, comparing each fixed field with the
 * same constants, so a change to the layout must be made in both. Reading stops at the first
 * mismatch, and the reader's position at that moment becomes the offset in the message.
 */
#include "data/SaveContainer.h"

#include <fmt/format.h>

#include <cstdint>
#include <limits>

namespace Quorvel::SaveContainer {

namespace {

constexpr std::uint8_t SerializedStreamHeader = 0x00;
constexpr std::uint8_t BinaryObjectString = 0x06;
constexpr std::uint8_t MessageEnd = 0x0B;
constexpr std::int32_t RootId = 1;
constexpr std::int32_t HeaderId = -1;
constexpr std::int32_t MajorVersion = 1;
constexpr std::int32_t MinorVersion = 0;
// Equal to RootId, because the header's root id refers to this one string record; the two belong
// together.
constexpr std::int32_t StringObjectId = 1;

void PutInt32(std::string& out, std::int32_t value) {
    // Shifting the unsigned form gives the same bytes for negative values: -1 becomes FF FF FF FF,
    // and 1 becomes 01 00 00 00.
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((bits >> shift) & 0xFF);
}

// A cursor over bytes it does not own, so the viewed data must outlive it. Its position never
// passes the end, which keeps the unsigned subtraction bytes.size() - pos from wrapping around.
class ByteReader {
public:
    ByteReader(std::string_view bytes, std::string* error) : bytes(bytes), error(error) {}

    bool Fail(std::string_view what) {
        if (error) *error = fmt::format("damaged container at byte {}: {}", pos, what);
        // Always false, so a caller can report and give up in one return statement. A null error
        // pointer only drops the message.
        return false;
    }

    bool Byte(std::uint8_t& value) {
        if (pos >= bytes.size()) return Fail("unexpected end of file");
        value = static_cast<std::uint8_t>(bytes[pos++]);
        return true;
    }

    bool ExpectByte(std::uint8_t expected, std::string_view what) {
        const std::size_t at = pos;
        std::uint8_t value = 0;
        if (!Byte(value)) return false;
        if (value != expected) {
            // Steps back so that the message names the offset of the wrong byte, not the one after
            // it. ExpectInt32() and Length() do the same for their fields.
            pos = at;
            return Fail(fmt::format("{} should be 0x{:02X}, found 0x{:02X}", what, expected, value));
        }
        return true;
    }

    bool ExpectInt32(std::int32_t expected, std::string_view what) {
        const std::size_t at = pos;
        if (bytes.size() - pos < 4) return Fail("unexpected end of file");
        std::uint32_t bits = 0;
        for (int i = 0; i < 4; ++i)
            bits |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[pos++])) << (8 * i);
        if (static_cast<std::int32_t>(bits) != expected) {
            pos = at;
            return Fail(fmt::format("{} should be {}, found {}", what, expected, static_cast<std::int32_t>(bits)));
        }
        return true;
    }

    // A length of at most five 7-bit groups that fits in a signed 32-bit value.
    bool Length(std::size_t& length) {
        const std::size_t at = pos;
        // Five groups carry up to 35 bits, so the value is gathered in 64 bits and checked against
        // the 32-bit limit afterwards.
        std::uint64_t value = 0;
        for (int group = 0; group < 5; ++group) {
            std::uint8_t b = 0;
            if (!Byte(b)) return false;
            // For the bytes AC 02 the first group gives 44 and the second 2 << 7 = 256, together
            // 300.
            value |= static_cast<std::uint64_t>(b & 0x7F) << (7 * group);
            if ((b & 0x80) == 0) {
                if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
                    pos = at;
                    return Fail("string length out of range");
                }
                length = static_cast<std::size_t>(value);
                return true;
            }
        }
        pos = at;
        return Fail("string length longer than five bytes");
    }

    bool Take(std::size_t count, std::string& out) {
        // Checked first because substr() would quietly shorten a string that runs past the end.
        if (bytes.size() - pos < count) {
            return Fail(fmt::format("string of {} bytes runs past the end of the file", count));
        }
        out.assign(bytes.substr(pos, count));
        pos += count;
        return true;
    }

    bool AtEnd() const { return pos == bytes.size(); }

private:
    std::string_view bytes;
    std::string* error;
    std::size_t pos = 0;
};

}  // namespace

std::string Write(std::string_view text) {
    std::string out;
    // 28 is the largest frame: 1 header byte, 16 for four integers, 1 string marker, 4 for its id,
    // up to 5 length bytes and 1 end byte.
    out.reserve(text.size() + 28);
    out += static_cast<char>(SerializedStreamHeader);
    PutInt32(out, RootId);
    PutInt32(out, HeaderId);
    PutInt32(out, MajorVersion);
    PutInt32(out, MinorVersion);
    out += static_cast<char>(BinaryObjectString);
    PutInt32(out, StringObjectId);
    auto length = static_cast<std::uint64_t>(text.size());
    // The loop body runs at least once, so an empty text still gets its single length byte 00. A
    // length of 300 becomes AC 02.
    do {
        std::uint8_t group = length & 0x7F;
        length >>= 7;
        if (length != 0) group |= 0x80;
        out += static_cast<char>(group);
    } while (length != 0);
    out.append(text);
    out += static_cast<char>(MessageEnd);
    return out;
}

std::optional<std::string> Read(std::string_view bytes, std::string* error) {
    ByteReader r(bytes, error);
    std::size_t length = 0;
    std::string text;
    // The && chain ends at the first failed step, so later steps cannot overwrite its message, and
    // Take() runs only with a length that was read in full.
    const bool ok = r.ExpectByte(SerializedStreamHeader, "stream header record") && r.ExpectInt32(RootId, "root id") &&
                    r.ExpectInt32(HeaderId, "header id") && r.ExpectInt32(MajorVersion, "major version") &&
                    r.ExpectInt32(MinorVersion, "minor version") && r.ExpectByte(BinaryObjectString, "string record") &&
                    r.ExpectInt32(StringObjectId, "string object id") && r.Length(length) && r.Take(length, text) &&
                    r.ExpectByte(MessageEnd, "end-of-message record");
    if (!ok) return std::nullopt;
    // Extra data after a complete container is refused too, so a file with something appended does
    // not count as valid.
    if (!r.AtEnd()) {
        r.Fail("bytes after the end-of-message record");
        return std::nullopt;
    }
    return text;
}

}  // namespace Quorvel::SaveContainer
