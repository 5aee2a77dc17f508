// Start-up synthesis (the game renders every sound and music loop from its
// patches before the first frame) and the mixer's per-block cost.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/audio/Mixer.h"
#include "platform/audio/Synthesizer.h"

using namespace Quorvel::Engine;

namespace {
const char* const Waves[] = {"sine", "square", "saw", "triangle", "noise"};

// A short effect of two or three layers, 0.1 to 0.6 s, like the game's sounds.
SoundPatch Effect(int i) {
    SoundPatch p;
    // The index cycles through eleven lengths: i % 11 is 0 for 0.1 s and 10 for 0.6 s, and
    // Effect(4) lasts 0.3 s.
    p.duration = 0.1f + 0.05f * static_cast<float>(i % 11);
    p.envelope = {0.003f, 0.05f, 0.6f, 0.05f};
    // Seeds start at 1, so no effect of the set carries seed 0 and no two share a seed.
    p.seed = static_cast<std::uint32_t>(i + 1);
    // An even index gives two layers, an odd one three.
    for (int l = 0; l < 2 + i % 2; ++l) {
        SynthLayer layer;
        // The cast picks the enumerator by number, so the layers of one patch take neighbouring
        // values modulo 5: Effect(4) gets 4 and then 0.
        layer.wave = Wave(static_cast<int>((i + l) % 5));
        // The steps of 7 and 3 spread the pitches over 200 to 1360. Effect(4) gets 28 * 40 + 200 =
        // 1320 for its first layer, and 31 wraps to 1 for 240 on its second.
        layer.freq = 200.0f + 40.0f * static_cast<float>((i * 7 + l * 3) % 30);
        layer.sweep = l == 0 ? 0.5f : 1.0f;
        if (l == 1) {
            layer.vibratoRate = 6.0f;
            layer.vibratoSemitones = 0.2f;
        }
        layer.gain = 0.4f;
        p.layers.push_back(layer);
    }
    p.lowpass = i % 3 == 0 ? 4000.0f : 0.0f;
    return p;
}

// A chapter-length loop: 16 bars at 120 bpm (32 s), bass, lead, kick and hats.
MusicPatch Loop(int i) {
    MusicPatch m;
    // The tempo rises with the index, so the loops differ in length: the same 64 beats take 32 s
    // at 120 bpm and about 29.8 s at 129.
    m.tempo = 120.0f + static_cast<float>(i);
    m.bars = 16;
    SoundPatch bass;
    bass.envelope = {0.005f, 0.1f, 0.7f, 0.05f};
    bass.layers = {SynthLayer{.wave = Wave::Triangle}, SynthLayer{.wave = Wave::Square, .ratio = 2, .gain = 0.2f}};
    SoundPatch lead;
    lead.envelope = {0.01f, 0.1f, 0.5f, 0.2f};
    lead.layers = {SynthLayer{.wave = Wave::Saw, .gain = 0.4f, .vibratoRate = 5, .vibratoSemitones = 0.15f},
                   SynthLayer{.wave = Wave::Saw, .detuneCents = 8, .gain = 0.4f}};
    SoundPatch kick;
    kick.envelope = {0.0f, 0.12f, 0.0f, 0.01f};
    kick.layers = {SynthLayer{.wave = Wave::Sine, .freq = 150, .sweep = 0.3f}};
    SoundPatch hat;
    hat.envelope = {0.0f, 0.03f, 0.0f, 0.01f};
    hat.layers = {SynthLayer{.wave = Wave::Noise, .highpass = 6000}};
    // The tracks below refer to their instruments by these strings, so a renamed key has to change
    // in both places.
    m.instruments = {{"bass", bass}, {"lead", lead}, {"kick", kick}, {"hat", hat}};
    MusicTrack b{"bass", 0.8f, -0.2f, {}}, l{"lead", 0.5f, 0.2f, {}}, k{"kick", 0.9f, 0.0f, {}},
        h{"hat", 0.3f, 0.4f, {}};
    const int beats = m.bars * m.beatsPerBar;
    for (int beat = 0; beat < beats; ++beat) {
        // The bass climbs in eighths of its base pitch and starts over every four beats: 65,
        // 73.125, 81.25, 89.375.
        b.notes.push_back({static_cast<double>(beat), 0.9, 65.0f * (1.0f + 0.125f * static_cast<float>(beat % 4))});
        // The lead repeats after five beats against the bass's four, so the two line up again only
        // every 20 beats.
        l.notes.push_back({beat + 0.0, 0.5, 392.0f + 20.0f * static_cast<float>(beat % 5)});
        l.notes.push_back({beat + 0.5, 0.5, 440.0f});
        k.notes.push_back({static_cast<double>(beat), 0.25, 100.0f});
        h.notes.push_back({beat + 0.5, 0.25, 100.0f});
    }
    m.tracks = {b, l, k, h};
    return m;
}
}  // namespace

// What the game does at start-up: about 100 effects and 10 music loops.
static void BM_SynthesizeStartupSet(benchmark::State& state) {
    // The patches are built before the timed loop, so the measurement covers rendering and not the
    // filling of note lists.
    std::vector<SoundPatch> effects;
    for (int i = 0; i < 100; ++i) effects.push_back(Effect(i));
    std::vector<MusicPatch> loops;
    for (int i = 0; i < 10; ++i) loops.push_back(Loop(i));
    double seconds = 0.0;
    for (auto _ : state) {
        // Starting from zero in each iteration makes the counter report the audio of one pass
        // instead of a sum that grows with the iteration count.
        seconds = 0.0;
        for (const auto& e : effects) seconds += Synthesizer::RenderSound(e)->Length();
        for (const auto& m : loops) seconds += Synthesizer::RenderMusic(m)->Length();
        benchmark::ClobberMemory();
    }
    state.counters["audio_s"] = seconds;
}
BENCHMARK(BM_SynthesizeStartupSet)->Unit(benchmark::kMillisecond);

static void BM_SynthesizeEffect(benchmark::State& state) {
    const SoundPatch p = Effect(4);
    for (auto _ : state) benchmark::DoNotOptimize(Synthesizer::RenderSound(p));
}
BENCHMARK(BM_SynthesizeEffect)->Unit(benchmark::kMicrosecond);

// One device block (1024 frames) with N voices, a music loop among them.
static void BM_MixBlock(benchmark::State& state) {
    Mixer mixer;
    auto music = Synthesizer::RenderMusic(Loop(0));
    mixer.Play(music, {0.7f, 1.0f, true, Mixer::MusicGroup});
    auto effect = Synthesizer::RenderSound(Effect(3));
    // The music already holds one voice, so the count starts at 1: Arg(1) mixes the music alone,
    // Arg(32) the music and 31 effects. The second value differs per voice, from 0.83 at i = 1 to
    // 1.73 at i = 31.
    for (int i = 1; i < state.range(0); ++i) mixer.Play(effect, {0.5f, 0.8f + 0.03f * static_cast<float>(i), true});
    // Mix gets room for two floats per frame.
    std::vector<float> out(1024 * 2);
    for (auto _ : state) {
        mixer.Mix(out.data(), 1024);
        benchmark::DoNotOptimize(out.data());
    }
    // The playing time of a block at 44.1 kHz, about 23.2 ms, is the budget to hold the measured
    // time against.
    state.counters["block_ms"] = 1024.0 / 44.1;
}
BENCHMARK(BM_MixBlock)->Arg(1)->Arg(16)->Arg(32)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
