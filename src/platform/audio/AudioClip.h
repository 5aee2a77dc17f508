#pragma once
// Decoded sound: float PCM in [-1, 1], mono or interleaved stereo, at its own
// sample rate (the mixer resamples). Clips are immutable once made and shared
// (std::shared_ptr<const AudioClip>) so a playing voice keeps its data alive.
//
// A clip made from a synthesizer patch may know its length before its samples
// exist: they are then built elsewhere (`deferred`, filled once by another
// thread and published through its ready flag) or never (a silent output
// plays no sample). Until they are ready Data() is null and voices of the clip
// move on silently.

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace Quorvel::Engine {

/// Samples built after their clip was handed out. Written once, before `ready` is set; read only after.
struct DeferredSamples {
    int frames = 0;
    std::atomic<bool> ready{false};
    std::vector<float> samples;
};

struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    int channels = 1;            // 1 or 2
    std::vector<float> samples;  // frames x channels, interleaved; empty for a deferred clip
    std::shared_ptr<DeferredSamples> deferred;

    int Frames() const {
        if (deferred) return deferred->frames;
        return channels > 0 ? static_cast<int>(samples.size()) / channels : 0;
    }
    /// Length in seconds.
    float Length() const {
        return sampleRate > 0 ? static_cast<float>(Frames()) / static_cast<float>(sampleRate) : 0.0f;
    }
    /// The interleaved samples, or null while a deferred clip's are not built (never blocks).
    const float* Data() const {
        if (!deferred) return samples.data();
        return deferred->ready.load(std::memory_order_acquire) ? deferred->samples.data() : nullptr;
    }
    /// True when Data() is available.
    bool Ready() const { return !deferred || deferred->ready.load(std::memory_order_acquire); }

    static std::shared_ptr<AudioClip> Make(std::string name, int sampleRate, int channels, std::vector<float> samples) {
        auto c = std::make_shared<AudioClip>();
        c->name = std::move(name);
        c->sampleRate = sampleRate;
        c->channels = channels;
        c->samples = std::move(samples);
        return c;
    }
    /// A clip of `frames` whose samples come later through `deferred`.
    static std::shared_ptr<AudioClip> MakeDeferred(std::string name, int sampleRate, int channels, int frames) {
        auto c = std::make_shared<AudioClip>();
        c->name = std::move(name);
        c->sampleRate = sampleRate;
        c->channels = channels;
        c->deferred = std::make_shared<DeferredSamples>();
        c->deferred->frames = std::max(frames, 0);
        return c;
    }
    static std::shared_ptr<AudioClip> Silence(std::string name, float seconds, int sampleRate = 44100) {
        const auto frames = static_cast<std::size_t>(std::max(0.0f, seconds) * static_cast<float>(sampleRate));
        return Make(std::move(name), sampleRate, 1, std::vector<float>(frames, 0.0f));
    }
};

}  // namespace Quorvel::Engine
