/*
 * Keeps a list of reusable voice slots and renders the active ones into a stereo buffer. Play
 * fills a slot and returns an id made of slot and generation, which the other calls resolve
 * through Find while they hold the mutex. Mix adds up the voices through MixVoice and limits the
 * sum, while Advance only moves positions. Both rely on Wrap to loop a voice or end it and free
 * its slot.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace Quorvel::Engine {

namespace {
constexpr float MinPitch = 0.01f;
constexpr float MaxPitch = 16.0f;

// The lower bound keeps the step positive, so a voice moves forward and a one-shot reaches its
// end. NaN and infinity fall back to normal speed.
float ClampPitch(float p) {
    return std::isfinite(p) ? std::clamp(p, MinPitch, MaxPitch) : 1.0f;
}

// Identity below the threshold; above it a tanh knee that meets it with slope 1
// and approaches 1 without reaching it.
float Limit(float x) {
    const float a = std::fabs(x);
    if (a <= Mixer::LimiterThreshold) return x;
    constexpr float room = 1.0f - Mixer::LimiterThreshold;
    // With a threshold of 0.8 the room is 0.2, so an input of 1.0 gives 0.8 + 0.2 x tanh(1), about
    // 0.952.
    const float y = Mixer::LimiterThreshold + room * std::tanh((a - Mixer::LimiterThreshold) / room);
    return x < 0.0f ? -y : y;
}
}  // namespace

Mixer::Mixer(int rate) : sampleRate(rate > 0 ? rate : 44100) {}

float Mixer::DbToGain(float db) {
    if (!(db > SilentDb)) return 0.0f;  // also catches NaN
    // Every 20 dB is a factor of ten in amplitude: -20 dB gives 0.1 and 0 dB gives 1.
    return std::pow(10.0f, db / 20.0f);
}

// The caller must hold the mutex and must not keep the pointer after releasing it, since Play may
// grow the vector and move the voices. An id whose slot has ended or been reused gives null, which
// makes calls on old ids harmless no-ops.
Mixer::Voice* Mixer::Find(VoiceId id) {
    if (id.index == 0 || id.index > voices.size()) return nullptr;
    Voice& v = voices[id.index - 1];
    return v.active && v.generation == id.generation ? &v : nullptr;
}

const Mixer::Voice* Mixer::Find(VoiceId id) const {
    return const_cast<Mixer*>(this)->Find(id);
}

VoiceId Mixer::Play(std::shared_ptr<const AudioClip> clip, VoiceSettings settings) {
    // An empty clip must not get a voice, because Wrap takes the remainder by its frame count.
    // MixVoice knows just the mono and stereo layouts.
    if (!clip || clip->Frames() == 0 || clip->sampleRate <= 0 || (clip->channels != 1 && clip->channels != 2)) {
        return {};
    }
    assert(settings.group >= 0 && settings.group < GroupCount && "Mixer::Play: group index out of range");
    settings.group = std::clamp(settings.group, 0, GroupCount - 1);
    settings.pitch = ClampPitch(settings.pitch);
    std::lock_guard lock(mutex);
    // Idle slots are reused and none is erased, so indices in ids already handed out stay valid
    // and the list grows only to the peak number of simultaneous voices.
    auto slot = std::find_if(voices.begin(), voices.end(), [](const Voice& v) { return !v.active; });
    if (slot == voices.end()) {
        voices.emplace_back();
        slot = voices.end() - 1;
    }
    Voice& v = *slot;
    v.clip = std::move(clip);
    v.settings = settings;
    v.position = 0.0;
    v.paused = false;
    v.active = true;
    // Makes ids from the slot's earlier use fail to match in Find.
    ++v.generation;
    return {static_cast<std::uint32_t>(slot - voices.begin()) + 1, v.generation};
}

void Mixer::Stop(VoiceId id) {
    std::lock_guard lock(mutex);
    if (Voice* v = Find(id)) {
        v->active = false;
        // Drops this voice's share of the clip at once instead of when the slot is next reused.
        v->clip.reset();
    }
}

void Mixer::StopAll() {
    std::lock_guard lock(mutex);
    for (Voice& v : voices) {
        v.active = false;
        v.clip.reset();
    }
}

void Mixer::SetPaused(VoiceId id, bool paused) {
    std::lock_guard lock(mutex);
    if (Voice* v = Find(id)) v->paused = paused;
}

bool Mixer::IsPlaying(VoiceId id) const {
    std::lock_guard lock(mutex);
    const Voice* v = Find(id);
    return v && !v->paused;
}

bool Mixer::Exists(VoiceId id) const {
    std::lock_guard lock(mutex);
    return Find(id) != nullptr;
}

void Mixer::SetVolume(VoiceId id, float volume) {
    std::lock_guard lock(mutex);
    // With 0 as the first argument, std::max also turns NaN into 0. There is no upper bound.
    if (Voice* v = Find(id)) v->settings.volume = std::max(0.0f, volume);
}

void Mixer::SetPitch(VoiceId id, float pitch) {
    std::lock_guard lock(mutex);
    if (Voice* v = Find(id)) v->settings.pitch = ClampPitch(pitch);
}

void Mixer::SetLoop(VoiceId id, bool loop) {
    std::lock_guard lock(mutex);
    if (Voice* v = Find(id)) v->settings.loop = loop;
}

float Mixer::Position(VoiceId id) const {
    std::lock_guard lock(mutex);
    const Voice* v = Find(id);
    // Position counts clip frames, so pitch does not enter here: frame 22050 of a 44100 Hz clip is
    // 0.5 s.
    return v ? static_cast<float>(v->position / v->clip->sampleRate) : 0.0f;
}

int Mixer::PlayingCount() const {
    std::lock_guard lock(mutex);
    return static_cast<int>(
        std::count_if(voices.begin(), voices.end(), [](const Voice& v) { return v.active && !v.paused; }));
}

int Mixer::FindGroup(std::string_view name) const {
    std::lock_guard lock(mutex);
    for (int g = 0; g < GroupCount; ++g) {
        if (groupNames[g] == name) return g;
    }
    return -1;
}

std::string Mixer::GroupName(int group) const {
    std::lock_guard lock(mutex);
    return group >= 0 && group < GroupCount ? groupNames[group] : std::string();
}

void Mixer::SetGroupName(int group, std::string name) {
    assert(group >= 0 && group < GroupCount && "Mixer::SetGroupName: group index out of range");
    std::lock_guard lock(mutex);
    if (group >= 0 && group < GroupCount) groupNames[group] = std::move(name);
}

void Mixer::SetGroupVolumeDb(int group, float db) {
    assert(group >= 0 && group < GroupCount && "Mixer::SetGroupVolumeDb: group index out of range");
    std::lock_guard lock(mutex);
    if (group < 0 || group >= GroupCount) return;
    // NaN and both infinities become silence. The gain is computed here once, so mixing needs no
    // power function.
    groupDb[group] = std::isfinite(db) ? std::max(db, SilentDb) : SilentDb;
    groupGain[group] = DbToGain(groupDb[group]);
}

bool Mixer::SetGroupVolumeDb(std::string_view group, float db) {
    // FindGroup releases the mutex before the indexed overload takes it. Locking around both calls
    // would deadlock, as the mutex is not recursive.
    const int g = FindGroup(group);
    if (g < 0) return false;
    SetGroupVolumeDb(g, db);
    return true;
}

float Mixer::GroupVolumeDb(int group) const {
    std::lock_guard lock(mutex);
    return group >= 0 && group < GroupCount ? groupDb[group] : SilentDb;
}

bool Mixer::Wrap(Voice& v) {
    const double frames = v.clip->Frames();
    if (v.position < frames) return true;
    if (!v.settings.loop) {
        v.active = false;
        v.clip.reset();
        return false;
    }
    // The remainder also handles a jump over several loops: position 250 in a clip of 100 frames
    // becomes 50.
    v.position = std::fmod(v.position, frames);
    return true;
}

void Mixer::MixVoice(Voice& v, float* out, int frames) {
    const AudioClip& clip = *v.clip;
    const float gain = v.settings.volume * groupGain[v.settings.group];
    // Clip frames per output frame: a 22050 Hz clip at pitch 2 on a 44100 Hz output gives a step
    // of 1.
    const double step = static_cast<double>(v.settings.pitch) * clip.sampleRate / sampleRate;
    const int clipFrames = clip.Frames();
    const float* s = clip.Data();
    if (!s) {
        // Samples still being built (or never, on a silent output): the voice moves on unheard.
        v.position += step * frames;
        Wrap(v);
        return;
    }
    const bool stereo = clip.channels == 2;
    for (int i = 0; i < frames; ++i) {
        // Checking before the read keeps i0 inside the clip. When a one-shot ends here, the rest
        // of the buffer keeps what other voices added.
        if (!Wrap(v)) return;
        // Linear interpolation between neighbouring frames; past the last frame
        // a loop reads its first frame and a one-shot fades to silence.
        const int i0 = static_cast<int>(v.position);
        const float frac = static_cast<float>(v.position - i0);
        int i1 = i0 + 1;
        const bool beyond = i1 >= clipFrames;
        if (beyond) i1 = 0;
        float l0, r0, l1, r1;
        if (stereo) {
            l0 = s[2 * i0];
            r0 = s[2 * i0 + 1];
            l1 = s[2 * i1];
            r1 = s[2 * i1 + 1];
        } else {
            l0 = r0 = s[i0];
            l1 = r1 = s[i1];
        }
        if (beyond && !v.settings.loop) l1 = r1 = 0.0f;
        // Adds to the buffer instead of overwriting it, so voices sum. At position 10.25 the
        // result is three quarters of frame 10 and one quarter of frame 11.
        out[2 * i] += (l0 + (l1 - l0) * frac) * gain;
        out[2 * i + 1] += (r0 + (r1 - r0) * frac) * gain;
        v.position += step;
    }
    // Ends a voice that finished exactly with this buffer now, so it does not read as playing
    // until the next one.
    Wrap(v);
}

void Mixer::Mix(float* out, int frames) {
    // Voices only add to the buffer, so it has to start at zero.
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * OutputChannels, 0.0f);
    std::lock_guard lock(mutex);
    for (Voice& v : voices) {
        if (v.active && !v.paused && v.settings.volume > 0.0f) {
            MixVoice(v, out, frames);
        } else if (v.active && !v.paused) {
            // Silent voices still move on so that they end on time.
            v.position += static_cast<double>(v.settings.pitch) * v.clip->sampleRate / sampleRate * frames;
            Wrap(v);
        }
    }
    // The limiter works on the sum, since voices that are each quiet enough can exceed the range
    // together.
    for (int i = 0; i < frames * OutputChannels; ++i) out[i] = Limit(out[i]);
}

void Mixer::Advance(double seconds) {
    // Written as a negation so that NaN is rejected along with zero and negative times.
    if (!(seconds > 0.0)) return;
    std::lock_guard lock(mutex);
    for (Voice& v : voices) {
        if (!v.active || v.paused) continue;
        // The output rate plays no part here: 0.5 s at pitch 2 moves a 44100 Hz clip on by 44100
        // frames.
        v.position += seconds * v.settings.pitch * v.clip->sampleRate;
        Wrap(v);
    }
}

}  // namespace Quorvel::Engine
