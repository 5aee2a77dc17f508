#pragma once
// Decoded sound: float PCM in [-1, 1], mono or interleaved stereo, at its own
// sample rate (the mixer resamples). Clips are immutable once made and shared
// (std::shared_ptr<const AudioClip>) so a playing voice keeps its data alive.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Quorvel::Engine {

struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    int channels = 1;            // 1 or 2
    std::vector<float> samples;  // frames x channels, interleaved

    int Frames() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
    /// Length in seconds.
    float Length() const {
        return sampleRate > 0 ? static_cast<float>(Frames()) / static_cast<float>(sampleRate) : 0.0f;
    }

    static std::shared_ptr<AudioClip> Make(std::string name, int sampleRate, int channels, std::vector<float> samples) {
        auto c = std::make_shared<AudioClip>();
        c->name = std::move(name);
        c->sampleRate = sampleRate;
        c->channels = channels;
        c->samples = std::move(samples);
        return c;
    }
    static std::shared_ptr<AudioClip> Silence(std::string name, float seconds, int sampleRate = 44100) {
        const auto frames = static_cast<std::size_t>(std::max(0.0f, seconds) * static_cast<float>(sampleRate));
        return Make(std::move(name), sampleRate, 1, std::vector<float>(frames, 0.0f));
    }
};

}  // namespace Quorvel::Engine
