/*
 * Stores and reloads synthesized samples as one file per source: a fixed header followed by the
 * raw floats. Store and Load share the header layout and the checksum, so a change to either must
 * be made for both. Load goes from cheap checks to costly ones (existence, size, magic, key and
 * format, exact length, checksum) and copies samples out only when all have passed. A miss or a
 * stale file returns nothing silently, while damage also fills in the problem text.
 */
#include "platform/audio/ClipCache.h"

#include <cstring>
#include <system_error>

#include <fmt/format.h>

#include "platform/storage/AtomicFile.h"

namespace Quorvel::Engine {

namespace {
constexpr char Magic[8] = {'Q', 'V', 'C', 'L', 'I', 'P', '\x01', '\0'};
// Changes of the synthesizer's output must change this, so old files are rebuilt.
constexpr std::string_view SynthesizerVersion = "synth-1";
constexpr std::uint64_t FnvOffset = 14695981039346656037ull;
constexpr std::uint64_t FnvPrime = 1099511628211ull;

// Written to disk as raw bytes, in the machine's own byte order. The fields are ordered so that
// each 8-byte one falls on a multiple of 8, which leaves no padding: 8 + 8 + 4 + 4 + 8 + 8 = 40.
struct Header {
    char magic[8];
    std::uint64_t key;
    std::uint32_t sampleRate;
    std::uint32_t channels;
    std::uint64_t frames;
    std::uint64_t checksum;
};
static_assert(sizeof(Header) == 40, "the header is written as it lies in memory");

// Takes the running hash as its start value, so several ranges can be chained into one result, as
// KeyOf does.
std::uint64_t Fnv(std::uint64_t h, const unsigned char* p, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) h = (h ^ p[i]) * FnvPrime;
    return h;
}
}  // namespace

std::uint64_t ClipCache::Checksum(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    std::uint64_t h = FnvOffset;
    std::size_t i = 0;
    // Whole words cost one multiplication per 8 bytes instead of eight. For 20 bytes the loop
    // takes two words and leaves i at 16, so the last 4 bytes go through Fnv. The memcpy avoids
    // reading through a misaligned pointer.
    for (; i + 8 <= size; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, p + i, 8);
        h = (h ^ w) * FnvPrime;
    }
    return Fnv(h, p + i, size - i);
}

std::uint64_t ClipCache::KeyOf(std::string_view patchText) {
    // The version is hashed ahead of the text, so changing it changes the keys and makes existing
    // files stale.
    std::uint64_t h =
        Fnv(FnvOffset, reinterpret_cast<const unsigned char*>(SynthesizerVersion.data()), SynthesizerVersion.size());
    return Fnv(h, reinterpret_cast<const unsigned char*>(patchText.data()), patchText.size());
}

std::filesystem::path ClipCache::FileFor(const std::filesystem::path& directory, std::string_view source) {
    // Only the source name is hashed, not the content, so a changed patch maps to the same file
    // and replaces it. The hash also gives a plain 16-digit name whatever characters the source
    // contains.
    const std::uint64_t h = Fnv(FnvOffset, reinterpret_cast<const unsigned char*>(source.data()), source.size());
    return directory / fmt::format("{:016x}.clip", h);
}

std::optional<CachedClip> ClipCache::Load(const std::filesystem::path& file, std::uint64_t key, int sampleRate,
                                          int channels, int frames, std::string& problem) {
    std::error_code ec;
    // The error code overload does not throw; a failed lookup counts as a missing file.
    if (!std::filesystem::exists(file, ec)) return std::nullopt;
    std::string error;
    const std::optional<std::string> bytes = AtomicFile::Read(file, &error);
    if (!bytes) {
        problem = fmt::format("{}: cannot read the cached clip ({})", file.string(), error);
        return std::nullopt;
    }
    Header h{};
    // Must come before the header is copied out, or the memcpy would read past the end of the
    // bytes.
    if (bytes->size() < sizeof h) {
        problem =
            fmt::format("{}: cached clip is damaged: {} bytes, shorter than its header", file.string(), bytes->size());
        return std::nullopt;
    }
    std::memcpy(&h, bytes->data(), sizeof h);
    if (std::memcmp(h.magic, Magic, sizeof Magic) != 0) {
        problem = fmt::format("{}: cached clip is damaged: not a clip file", file.string());
        return std::nullopt;
    }
    // A clip of another patch version is stale, not damaged: it is simply made again.
    if (h.key != key || h.sampleRate != static_cast<std::uint32_t>(sampleRate) ||
        h.channels != static_cast<std::uint32_t>(channels) || h.frames != static_cast<std::uint64_t>(frames)) {
        return std::nullopt;
    }
    // For example, 100 stereo frames need 40 + 100 x 2 x 4 = 840 bytes. The header already matches
    // the caller's values here, so the caller's frames and channels can be used.
    const std::size_t expected = sizeof h + static_cast<std::size_t>(frames) * channels * sizeof(float);
    if (bytes->size() != expected) {
        problem =
            fmt::format("{}: cached clip is damaged: {} bytes instead of {}", file.string(), bytes->size(), expected);
        return std::nullopt;
    }
    const char* data = bytes->data() + sizeof h;
    const std::size_t dataSize = bytes->size() - sizeof h;
    // The checksum covers the samples only; the header fields were compared one by one above.
    if (Checksum(data, dataSize) != h.checksum) {
        problem = fmt::format("{}: cached clip is damaged: its checksum does not match its samples", file.string());
        return std::nullopt;
    }
    CachedClip clip;
    clip.sampleRate = sampleRate;
    clip.channels = channels;
    clip.samples.resize(dataSize / sizeof(float));
    std::memcpy(clip.samples.data(), data, dataSize);
    return clip;
}

std::string ClipCache::Store(const std::filesystem::path& file, std::uint64_t key, int sampleRate, int channels,
                             const std::vector<float>& samples) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) return fmt::format("{}: cannot create the cache directory ({})", file.parent_path().string(), ec.message());
    Header h{};
    std::memcpy(h.magic, Magic, sizeof Magic);
    h.key = key;
    h.sampleRate = static_cast<std::uint32_t>(sampleRate);
    h.channels = static_cast<std::uint32_t>(channels);
    // The zero check avoids a division by zero when there are no channels.
    h.frames = channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    const std::size_t dataSize = samples.size() * sizeof(float);
    h.checksum = Checksum(samples.data(), dataSize);
    // Header and samples are joined in one buffer because the write takes the whole content in a
    // single call.
    std::string bytes;
    bytes.reserve(sizeof h + dataSize);
    bytes.append(reinterpret_cast<const char*>(&h), sizeof h);
    bytes.append(reinterpret_cast<const char*>(samples.data()), dataSize);
    const FileResult written = AtomicFile::Write(file, bytes);
    return written.ok ? std::string() : written.error;
}

}  // namespace Quorvel::Engine
