#pragma once
// The replay file: "QVREPLAY", a format version, the record's fields as
// little-endian integers, length-prefixed strings and varints, then an FNV-1a
// 64 checksum of everything before it. Decoding checks the magic, the version,
// the checksum, every length against what is left and the size limits, and
// names the file and the first field that is wrong.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "replay/ReplayRecord.h"

namespace Quorvel::ReplayFormat {

inline constexpr std::uint16_t Version = 2;
/// Format 1 had the same layout, but its boot seed was always 1 and it had no item key or lane moves:
/// its files are still read, and play back faithfully when the run booted with seed 1 and used neither.
inline constexpr std::uint16_t OldestReadableVersion = 1;
/// A replay larger than this is neither written nor read (a long run on a real clock is well under it).
inline constexpr std::size_t MaxBytes = 8u * 1024u * 1024u;
/// The saves a replay carries are small; a profile past this is not embedded.
inline constexpr std::size_t MaxSaveBytes = 1024u * 1024u;

std::uint64_t Fnv1a(std::string_view bytes, std::uint64_t hash = 1469598103934665603ull);

/// The file's bytes; empty when the record does not fit in MaxBytes.
std::string Encode(const ReplayRecord& record);

struct DecodeResult {
    std::optional<ReplayRecord> Record;
    /// Set when Record is not: what is wrong and where ("replay run.qvr: checksum ...").
    std::string Error;
};
/// `name` names the file in the error message.
DecodeResult Decode(std::string_view bytes, std::string_view name);

}  // namespace Quorvel::ReplayFormat
