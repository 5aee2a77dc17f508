#pragma once
// Reads synthesizer patches from JSON. Every problem (a wrong type, a value
// out of range, an unknown field or wave) is logged as an error naming the
// source and the field path, and replaced by a default or clamped, so a damaged
// patch still yields a usable (possibly silent) sound.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/audio/SynthPatch.h"

namespace Quorvel::Engine {

class SynthPatchReader {
public:
    /// `source` names the patch in messages (usually its file path).
    explicit SynthPatchReader(std::string source) : source(std::move(source)) {}

    SoundPatch ReadSound(const nlohmann::json& j);
    MusicPatch ReadMusic(const nlohmann::json& j);
    /// True for a document whose "type" is "music".
    static bool IsMusic(const nlohmann::json& j);

    int Problems() const { return problems; }

    /// "A4" = 440 Hz; letter, optional '#' or 'b', octave (-1..9). nullopt when malformed.
    static std::optional<float> NoteFrequency(std::string_view name);
    static float MidiFrequency(float midiNote);

private:
    void Problem(std::string_view path, std::string_view message);
    void CheckKeys(const nlohmann::json& obj, std::string_view path, std::initializer_list<std::string_view> allowed);
    float Number(const nlohmann::json& obj, const char* key, std::string_view path, float def, float lo, float hi);
    SoundPatch ReadSoundAt(const nlohmann::json& j, const std::string& path, bool instrument);
    Envelope ReadEnvelope(const nlohmann::json& j, const std::string& path, Envelope def);
    std::optional<SynthLayer> ReadLayer(const nlohmann::json& j, const std::string& path);
    std::optional<float> ReadPitch(const nlohmann::json& v, const std::string& path);
    MusicTrack ReadTrack(const nlohmann::json& j, const std::string& path, const MusicPatch& music);

    std::string source;
    int problems = 0;
};

}  // namespace Quorvel::Engine
