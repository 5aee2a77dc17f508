/*
 * Turns patches into samples, either at once or through a deferred clip. RenderVoice is the core:
 * it sizes a mono buffer, lets RenderLayer add each layer's oscillator, filters and envelope into
 * it, and then filters the sum. RenderSound returns one such voice, while RenderMusic mixes one
 * per note into a stereo loop. Render and RenderFile lead to RenderParsed, whose Build picks by
 * the current Runtime whether to render now, never or on the SynthesisQueue. FramesOf has to agree
 * with the rendered length, since a deferred clip announces it before the samples exist.
 */
#include "platform/audio/Synthesizer.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/ClipCache.h"
#include "platform/audio/SynthPatchReader.h"
#include "platform/audio/SynthesisQueue.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/storage/BoundedJson.h"
#include "platform/storage/DataDirectory.h"

namespace Quorvel::Engine {

namespace {
constexpr double TwoPi = 6.283185307179586;

// One-pole filter that keeps a running average in state and moves it by the share a of its
// distance to each input. Low returns that average and High what is left of the input, so one
// object serves one signal and one of the two calls. A 1000 Hz cut-off at 44100 Hz gives a = 1 -
// exp(-0.1425), about 0.133.
struct OnePole {
    float a = 0.0f;  // 0: off
    float state = 0.0f;
    static OnePole For(float cutoff, int sampleRate) {
        OnePole f;
        if (cutoff > 0.0f) f.a = 1.0f - std::exp(static_cast<float>(-TwoPi) * cutoff / static_cast<float>(sampleRate));
        return f;
    }
    float Low(float x) {
        if (a == 0.0f) return x;
        state += a * (x - state);
        return state;
    }
    float High(float x) {
        if (a == 0.0f) return x;
        state += a * (x - state);
        return x - state;
    }
};

// Xorshift generator scaled to [-1, 1]. A state of 0 would stay 0 for ever, so a zero seed is
// replaced.
struct NoiseSource {
    std::uint32_t s;
    explicit NoiseSource(std::uint32_t seed) : s(seed ? seed : 0x9E3779B9u) {}
    float Next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return static_cast<float>(s) * (2.0f / 4294967295.0f) - 1.0f;
    }
};

// sin(2 pi phase) for phase in [0, 1): folded to a quarter wave and a 7th-order
// odd polynomial (error below 1e-4), several times cheaper than std::sin.
float SinTurns(float phase) {
    float t = phase - 0.5f;  // sin(2 pi phase) = -sin(2 pi t), t in [-0.5, 0.5)
    // For phase 0.1, t is -0.4 and folds to -0.1; y is then -0.628 and the result 0.588, which is
    // sin(0.2 pi).
    if (t > 0.25f)
        t = 0.5f - t;
    else if (t < -0.25f)
        t = -0.5f - t;
    const float y = static_cast<float>(TwoPi) * t;
    const float y2 = y * y;
    return -y * (1.0f + y2 * (-1.0f / 6.0f + y2 * (1.0f / 120.0f + y2 * (-1.0f / 5040.0f))));
}

float Oscillate(Wave w, float phase, float duty) {
    switch (w) {
        case Wave::Sine:
            return SinTurns(phase);
        case Wave::Square:
            return phase < duty ? 1.0f : -1.0f;
        case Wave::Saw:
            return 2.0f * phase - 1.0f;
        case Wave::Triangle:
            return 4.0f * std::fabs(phase - 0.5f) - 1.0f;
        case Wave::Noise:
            break;
    }
    return 0.0f;
}

// Vibrato and envelope change slowly: they are evaluated every ControlBlock
// samples (the envelope linearly between those points, which also softens its corners).
constexpr int ControlBlock = 32;

/// Adds one layer into out[0, frames): a gate of `gate` seconds, then the release.
void RenderLayer(const SynthLayer& l, const Envelope& env, float baseFreq, float gate, int frames, int sampleRate,
                 std::uint32_t seed, float gain, float* out) {
    if (frames <= 0) return;
    const double sr = sampleRate;
    const double invSr = 1.0 / sr;
    double freq = baseFreq * l.ratio * std::pow(2.0, l.detuneCents / 1200.0);
    if (l.wave == Wave::Noise) freq = l.freq * l.ratio;  // sample-and-hold rate; 0 = white
    // The frames-th root of sweep, applied once a sample: a sweep of 0.5 over 4410 frames ends at
    // half the frequency.
    const double sweepStep = l.sweep != 1.0f ? std::pow(static_cast<double>(l.sweep), 1.0 / frames) : 1.0;
    const bool vibrato = l.vibratoRate > 0.0f && l.vibratoSemitones > 0.0f;
    OnePole lp = OnePole::For(l.lowpass, sampleRate);
    OnePole hp = OnePole::For(l.highpass, sampleRate);
    NoiseSource noise(seed);
    float held = noise.Next();
    float phase = 0.0f;
    const float level = gain * l.gain;
    for (int b = 0; b < frames; b += ControlBlock) {
        const int n = std::min(ControlBlock, frames - b);
        const float t0 = static_cast<float>(b * invSr);
        const float t1 = static_cast<float>((b + n) * invSr);
        // Level and slope are taken anew for each block, so rounding in e does not build up over a
        // long layer. The last block may be shorter than 32 and divides by its own n.
        float e = Synthesizer::EnvelopeLevel(env, t0, gate);
        const float eStep = (Synthesizer::EnvelopeLevel(env, t1, gate) - e) / static_cast<float>(n);
        double vib = 1.0;
        if (vibrato) vib = std::exp2(l.vibratoSemitones / 12.0 * std::sin(TwoPi * l.vibratoRate * t0));
        float* o = out + b;
        for (int i = 0; i < n; ++i) {
            const float inc = static_cast<float>(freq * vib * invSr);
            float x;
            if (l.wave == Wave::Noise) {
                // Without a rate each sample gets a fresh value; with one, a value is held until
                // phase completes a turn, so 4410 Hz at 44100 Hz changes it about every 10
                // samples.
                if (freq <= 0.0) {
                    held = noise.Next();
                } else {
                    phase += inc;
                    if (phase >= 1.0f) {
                        phase -= std::floor(phase);
                        held = noise.Next();
                    }
                }
                x = held;
            } else {
                x = Oscillate(l.wave, phase, l.duty);
                phase += inc;
                // floor instead of subtracting 1, because a frequency above the sample rate
                // advances phase by more than one turn.
                if (phase >= 1.0f) phase -= std::floor(phase);
            }
            freq *= sweepStep;
            x = hp.High(lp.Low(x));
            o[i] += x * level * e;
            e += eStep;
        }
    }
}

// Rounds up, so a fraction of a sample still gets a frame. RenderVoice and FramesOf both use it
// and therefore agree on a sound's length.
int SoundFrames(float seconds, int sampleRate) {
    return static_cast<int>(std::ceil(seconds * static_cast<float>(sampleRate)));
}

/// Renders a patch as a mono voice into `out` (resized). For sounds `noteFreq`
/// is 0 and the gates close `release` before `duration`; for notes the gate is
/// the note's length and the release rings on after it.
void RenderVoice(const SoundPatch& p, float noteFreq, float noteGate, float gain, std::vector<float>& out) {
    const int sr = p.sampleRate;
    const bool note = noteFreq > 0.0f;
    float total = note ? 0.0f : p.duration;
    if (note) {
        for (const SynthLayer& l : p.layers) {
            const Envelope& env = l.envelope ? *l.envelope : p.envelope;
            // The longest layer sets the length. A note of 0.5 s with a start of 0.1 s and a
            // release of 0.05 s gives 0.1 + 0.4 + 0.05 = 0.55 s; a layer starting after the note's
            // gate counts as its start plus its release.
            total = std::max(total, l.start + std::max(0.0f, noteGate - l.start) + env.release);
        }
    }
    out.assign(static_cast<std::size_t>(SoundFrames(total, sr)), 0.0f);
    for (std::size_t li = 0; li < p.layers.size(); ++li) {
        const SynthLayer& l = p.layers[li];
        const Envelope& env = l.envelope ? *l.envelope : p.envelope;
        const int offset = static_cast<int>(l.start * static_cast<float>(sr));
        if (offset >= static_cast<int>(out.size())) continue;
        float gate;
        int frames;
        if (note) {
            gate = std::max(0.0f, noteGate - l.start);
            // The two lengths are rounded separately, so the minimum keeps the layer from writing
            // past the buffer.
            frames = std::min(static_cast<int>(std::ceil((gate + env.release) * static_cast<float>(sr))),
                              static_cast<int>(out.size()) - offset);
        } else {
            // Leaves room for the release inside duration: 0.3 s with a start of 0.1 s and a
            // release of 0.05 s gives a gate of 0.15 s.
            gate = std::max(0.0f, p.duration - l.start - env.release);
            frames = static_cast<int>(out.size()) - offset;
        }
        const float base = l.freq > 0.0f ? l.freq : (note ? noteFreq : 440.0f);
        // The layer index changes the seed, so noise layers of one patch differ while the patch as
        // a whole repeats exactly. Unsigned overflow wraps, which is well defined.
        const std::uint32_t seed = p.seed * 2654435761u + static_cast<std::uint32_t>(li) * 40503u + 1u;
        RenderLayer(l, env, base, gate, frames, sr, seed, gain * p.gain, out.data() + offset);
    }
    OnePole lp = OnePole::For(p.lowpass, sr);
    OnePole hp = OnePole::For(p.highpass, sr);
    if (p.lowpass > 0.0f || p.highpass > 0.0f) {
        for (float& s : out) s = hp.High(lp.Low(s));
    }
}
}  // namespace

// held covers attack, decay and sustain. After the gate, the level reached there fades linearly to
// 0, so a note cut off in its attack does not jump: with attack 0.1, gate 0.05 and release 0.1,
// the level is 0.5 at the gate and 0.25 at t = 0.1. The strict comparisons skip stages of length
// 0, which avoids dividing by zero.
float Synthesizer::EnvelopeLevel(const Envelope& e, float t, float gate) {
    auto held = [&e](float x) {
        if (x < e.attack) return x / e.attack;
        if (x < e.attack + e.decay) return 1.0f - (1.0f - e.sustain) * (x - e.attack) / e.decay;
        return e.sustain;
    };
    if (t < 0.0f) return 0.0f;
    if (t < gate) return held(t);
    if (e.release <= 0.0f) return 0.0f;
    const float k = 1.0f - (t - gate) / e.release;
    return k > 0.0f ? held(gate) * k : 0.0f;
}

std::shared_ptr<AudioClip> Synthesizer::RenderSound(const SoundPatch& patch) {
    std::vector<float> mono;
    RenderVoice(patch, 0.0f, 0.0f, 1.0f, mono);
    return AudioClip::Make(patch.name, patch.sampleRate, 1, std::move(mono));
}

int Synthesizer::FramesOf(const SoundPatch& patch) {
    return SoundFrames(patch.duration, patch.sampleRate);
}

int Synthesizer::FramesOf(const MusicPatch& m) {
    return static_cast<int>(std::llround(m.LoopSeconds() * m.sampleRate));
}

std::shared_ptr<AudioClip> Synthesizer::RenderMusic(const MusicPatch& m) {
    const int sr = m.sampleRate;
    const auto frames = static_cast<std::size_t>(FramesOf(m));
    std::vector<float> stereo(frames * 2, 0.0f);
    const double secondsPerBeat = 60.0 / m.tempo;
    std::vector<float> voice;
    for (const MusicTrack& t : m.tracks) {
        auto inst = m.instruments.find(t.instrument);
        // An empty loop must be skipped because the start position below is taken modulo frames.
        if (inst == m.instruments.end() || frames == 0) continue;
        SoundPatch instrument = inst->second;
        instrument.sampleRate = sr;  // notes mix straight into the loop
        // Pan only lowers the far side: 0 keeps both at 1, and 0.5 gives left 0.5 and right 1.
        const float left = std::min(1.0f, 1.0f - t.pan);
        const float right = std::min(1.0f, 1.0f + t.pan);
        for (const MusicNote& n : t.notes) {
            RenderVoice(instrument, n.freq, static_cast<float>(n.length * secondsPerBeat), t.gain * n.velocity * m.gain,
                        voice);
            // At 120 beats per minute, a one-beat note on beat 15 of a 16-beat loop starts at 7.5
            // s; its gate closes at the loop's end, 8 s, and its release is added to the loop's
            // start.
            std::size_t at = static_cast<std::size_t>(std::llround(n.beat * secondsPerBeat * sr)) % frames;
            for (float s : voice) {
                stereo[2 * at] += s * left;
                stereo[2 * at + 1] += s * right;
                if (++at == frames) at = 0;
            }
        }
    }
    return AudioClip::Make(m.name, sr, 2, std::move(stereo));
}

namespace {
enum class BuildMode { Now, Never, Background };

BuildMode ModeForCurrentRuntime() {
    Runtime* rt = Runtime::CurrentOrNull();
    AudioSystem* audio = rt ? AudioSystem::Of(*rt) : nullptr;
    if (!audio) return BuildMode::Now;
    return audio->Device().IsSilent() ? BuildMode::Never : BuildMode::Background;
}

/// The clip for a parsed patch as the current output needs it; `text` is the patch's content (the cache key).
template <class Patch>
std::shared_ptr<AudioClip> Build(const Patch& patch, int channels, std::string_view source, std::string_view text,
                                 std::shared_ptr<AudioClip> (*render)(const Patch&)) {
    const BuildMode mode = ModeForCurrentRuntime();
    if (mode == BuildMode::Now) return render(patch);
    auto clip = AudioClip::MakeDeferred(patch.name, patch.sampleRate, channels, Synthesizer::FramesOf(patch));
    if (mode == BuildMode::Never) return clip;
    SynthesisJob job;
    job.target = clip->deferred;
    // The job holds its own copy of the patch, because the caller's may be gone by the time a
    // worker renders it.
    job.render = [patch, render] { return std::move(render(patch)->samples); };
    job.sampleRate = patch.sampleRate;
    job.channels = channels;
    // The key comes from the patch text and the file from the source, so an edited patch looks in
    // the same file with a key made from its new text.
    job.key = ClipCache::KeyOf(text);
    job.cacheFile = ClipCache::FileFor(DataDirectory::Path() / "cache" / "audio", source);
    SynthesisQueue::Shared().Push(std::move(job));
    return clip;
}

std::shared_ptr<AudioClip> RenderParsed(const nlohmann::json& patch, std::string_view source, int* problems,
                                        std::string_view text) {
    SynthPatchReader reader{std::string(source)};
    std::shared_ptr<AudioClip> clip;
    if (SynthPatchReader::IsMusic(patch)) {
        MusicPatch m = reader.ReadMusic(patch);
        if (m.name.empty()) m.name = std::string(source);
        clip = Build<MusicPatch>(m, 2, source, text, &Synthesizer::RenderMusic);
    } else {
        SoundPatch s = reader.ReadSound(patch);
        if (s.name.empty()) s.name = std::string(source);
        clip = Build<SoundPatch>(s, 1, source, text, &Synthesizer::RenderSound);
    }
    if (problems) *problems += reader.Problems();
    return clip;
}
}  // namespace

// The key is made from the dumped JSON here but from the file's own text in RenderFile, where a
// change in white space alone also alters the key's input.
std::shared_ptr<AudioClip> Synthesizer::Render(const nlohmann::json& patch, std::string_view source, int* problems) {
    return RenderParsed(patch, source, problems, patch.dump());
}

std::shared_ptr<AudioClip> Synthesizer::RenderFile(const std::filesystem::path& path, int* problems) {
    const std::string name = path.string();
    std::string error;
    const std::optional<std::string> text = BoundedFile::ReadText(path, BoundedFile::ContentBytes, &error);
    if (!text) {
        Log::Error("Audio", "{}: cannot read the patch file ({}); using silence", name, error);
        if (problems) ++*problems;
        return AudioClip::Silence(name, 0.1f);
    }
    const std::string& content = *text;
    std::optional<nlohmann::json> parsed = BoundedJson::Parse(content, &error);
    if (!parsed) {
        Log::Error("Audio", "{}: not valid JSON {}; using silence", name, error);
        if (problems) ++*problems;
        return AudioClip::Silence(name, 0.1f);
    }
    const nlohmann::json j = std::move(*parsed);
    return RenderParsed(j, name, problems, content);
}

}  // namespace Quorvel::Engine
