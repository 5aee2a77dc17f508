#pragma once
// Renders sound and music patches into AudioClips. Output depends only on the
// patch (noise comes from the patch's own seed), so a patch always renders to
// the same samples. Sounds are mono; music loops are stereo and seamless:
// notes ringing past the loop's end continue at its start.
//
// Render and RenderFile build what the current Runtime's output needs:
//   no AudioSystem (tools, tests)  the samples, now;
//   a silent output (null device)  a clip of the right length whose samples are never made;
//   a device                       a clip handed out at once whose samples come from the clip
//                                  cache in the data directory, or are synthesized on a worker
//                                  thread and cached (see SynthesisQueue, ClipCache).
// Patch problems are found and reported at once in every case.

#include <filesystem>
#include <memory>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SynthPatch.h"

namespace Quorvel::Engine {

class Synthesizer {
public:
    static std::shared_ptr<AudioClip> RenderSound(const SoundPatch& patch);
    static std::shared_ptr<AudioClip> RenderMusic(const MusicPatch& patch);

    /// Reads a sound or music patch (by its "type") and renders it. Problems are
    /// logged naming `source` and the field, added to `problems`, and replaced
    /// by safe values; the result is never null.
    static std::shared_ptr<AudioClip> Render(const nlohmann::json& patch, std::string_view source,
                                             int* problems = nullptr);
    /// As Render, from a file; an unreadable file or malformed JSON is logged and
    /// gives a short silent clip.
    static std::shared_ptr<AudioClip> RenderFile(const std::filesystem::path& path, int* problems = nullptr);

    /// Frames RenderSound and RenderMusic make for a patch (known before rendering).
    static int FramesOf(const SoundPatch& patch);
    static int FramesOf(const MusicPatch& patch);

    /// The ADSR level at `t` seconds for a gate that closes at `gate` seconds.
    static float EnvelopeLevel(const Envelope& envelope, float t, float gate);
};

}  // namespace Quorvel::Engine
