#pragma once
// Synthesized clips kept on disk, so the game does not synthesize its sounds
// again on every start. One file per patch source under the data directory's
// cache/audio/, named after the source; it holds the key of the patch content
// it was made from, the format, and a checksum of its samples. A file whose
// key differs (the patch changed) is rebuilt; a damaged one (wrong size, magic
// or checksum) is reported, never trusted, and rebuilt. Files are written
// through AtomicFile, so a crash leaves the old file or the new, never a torn one.
// Thread-safe: every call works on its own file.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvel::Engine {

struct CachedClip {
    int sampleRate = 0;
    int channels = 0;
    std::vector<float> samples;
};

namespace ClipCache {
/// Key of a patch's content (its text) for the synthesizer of this build.
std::uint64_t KeyOf(std::string_view patchText);
/// The cache file for a patch source name in `directory`.
std::filesystem::path FileFor(const std::filesystem::path& directory, std::string_view source);
/// The cached samples when the file holds exactly `key`, `sampleRate`, `channels` and `frames`; nullopt when
/// there is no such file or it is stale. A damaged file is described in `problem` (what and where).
std::optional<CachedClip> Load(const std::filesystem::path& file, std::uint64_t key, int sampleRate, int channels,
                               int frames, std::string& problem);
/// Writes the samples for `key`; the error (what and where) on failure, else empty.
std::string Store(const std::filesystem::path& file, std::uint64_t key, int sampleRate, int channels,
                  const std::vector<float>& samples);
/// Checksum of a byte range (64-bit FNV-1a over 8-byte words, then the tail).
std::uint64_t Checksum(const void* data, std::size_t size);
}  // namespace ClipCache

}  // namespace Quorvel::Engine
