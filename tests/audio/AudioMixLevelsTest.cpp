// Levels of the shipped sounds: every patch leaves headroom on its own, and
// the loudest loop under a burst of the loudest effects stays inside the
// mixer's range at the default group levels.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "GameTestRuntime.h"
#include "audio/AudioClipLibrary.h"
#include "audio/MultiClipData.h"
#include "audio/SingleClipData.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Runtime.h"

namespace Quorvel {
namespace {

// -1 dBFS: a patch peaking above this leaves too little room for its pitch variance and for overlaps.
constexpr float PatchPeakLimit = 0.891f;

struct Sound {
    EClip clip;
    AudioClipValue value;
};

float Peak(const Engine::AudioClip& clip) {
    float peak = 0.0f;
    for (float s : clip.samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

bool IsMusic(EClip clip) {
    return EnumName(clip).starts_with("BGM_");
}

/// Every playable value of the library, variations included.
std::vector<Sound> AllSounds(const AudioClipLibrary& library) {
    std::vector<Sound> sounds;
    for (const auto& entry : library.Clips) {
        if (const auto* single = dynamic_cast<const SingleClipData*>(entry.get()))
            sounds.push_back({single->Clip, single->Data});
        else if (const auto* multi = dynamic_cast<const MultiClipData*>(entry.get()))
            for (const AudioClipValue& v : multi->Data) sounds.push_back({multi->Clip, v});
    }
    return sounds;
}

class AudioMixLevels : public ::testing::Test {
protected:
    void SetUp() override {
        library = &rt.GetScene().CreateObject("Library").AddComponent<AudioClipLibrary>();
        ASSERT_TRUE(library->LoadFile(AudioClipLibrary::DefaultIndexPath()));
        sounds = AllSounds(*library);
        ASSERT_FALSE(sounds.empty());
    }

    GameTestRuntime rt;
    AudioClipLibrary* library = nullptr;
    std::vector<Sound> sounds;
};

TEST_F(AudioMixLevels, EveryPatchAlonePeaksBelowMinusOneDecibel) {
    for (const Sound& s : sounds) {
        ASSERT_TRUE(s.value.AudioClip) << EnumName(s.clip);
        const float peak = Peak(*s.value.AudioClip);
        EXPECT_LT(peak, PatchPeakLimit) << EnumName(s.clip) << " (" << s.value.AudioClip->name << ") peaks at " << peak;
    }
}

TEST_F(AudioMixLevels, MusicLoopsAreLongAndEndWhereTheyBegin) {
    for (const Sound& s : sounds) {
        if (!IsMusic(s.clip)) continue;
        const Engine::AudioClip& clip = *s.value.AudioClip;
        EXPECT_GE(clip.Length(), 20.0f) << EnumName(s.clip);
        EXPECT_LE(clip.Length(), 60.0f) << EnumName(s.clip);
        // The wave crosses the loop point as smoothly as it moves just before and after it: no click.
        const int frames = clip.Frames();
        const int window = std::min(frames / 4, clip.sampleRate / 10);
        auto at = [&](int frame, int c) { return clip.samples[((frame + frames) % frames) * clip.channels + c]; };
        for (int c = 0; c < clip.channels; ++c) {
            float nearby = 0.0f;
            for (int i = -window; i < window; ++i)
                if (i != 0) nearby = std::max(nearby, std::fabs(at(i, c) - at(i - 1, c)));
            EXPECT_LE(std::fabs(at(0, c) - at(-1, c)), nearby) << EnumName(s.clip) << " jumps at the loop point";
        }
    }
}

TEST_F(AudioMixLevels, LoudestLoopUnderABurstOfEffectsStaysInRange) {
    const Sound* loudestMusic = nullptr;
    std::vector<const Sound*> effects;
    for (const Sound& s : sounds) {
        if (IsMusic(s.clip)) {
            if (!loudestMusic || Peak(*s.value.AudioClip) * s.value.Volume >
                                     Peak(*loudestMusic->value.AudioClip) * loudestMusic->value.Volume)
                loudestMusic = &s;
        } else {
            effects.push_back(&s);
        }
    }
    ASSERT_TRUE(loudestMusic);
    // The five loudest effects at once: an explosion-heavy moment of play.
    std::sort(effects.begin(), effects.end(), [](const Sound* a, const Sound* b) {
        return Peak(*a->value.AudioClip) * a->value.Volume > Peak(*b->value.AudioClip) * b->value.Volume;
    });
    effects.resize(std::min<std::size_t>(effects.size(), 5));

    constexpr int Rate = 44100;
    constexpr int Block = 1024;
    std::vector<float> out(Block * Engine::Mixer::OutputChannels);

    // The music group alone never reaches the limiter.
    {
        Engine::Mixer mixer(Rate);
        mixer.Play(loudestMusic->value.AudioClip,
                   {.volume = loudestMusic->value.Volume, .loop = true, .group = Engine::Mixer::MusicGroup});
        float peak = 0.0f;
        const int blocks = static_cast<int>(loudestMusic->value.AudioClip->Length() * Rate / Block);
        for (int b = 0; b < blocks; ++b) {
            mixer.Mix(out.data(), Block);
            for (float s : out) peak = std::max(peak, std::fabs(s));
        }
        EXPECT_LT(peak, Engine::Mixer::LimiterThreshold) << EnumName(loudestMusic->clip);
    }

    // With the burst on top (started a few times across the loop), the output stays below full scale.
    Engine::Mixer mixer(Rate);
    mixer.Play(loudestMusic->value.AudioClip,
               {.volume = loudestMusic->value.Volume, .loop = true, .group = Engine::Mixer::MusicGroup});
    float peak = 0.0f;
    for (int burst = 0; burst < 4; ++burst) {
        mixer.Advance(1.7);
        for (const Sound* e : effects)
            mixer.Play(e->value.AudioClip, {.volume = e->value.Volume, .group = Engine::Mixer::EffectsGroup});
        for (int b = 0; b < Rate * 2 / Block; ++b) {
            mixer.Mix(out.data(), Block);
            for (float s : out) peak = std::max(peak, std::fabs(s));
        }
    }
    EXPECT_LT(peak, 1.0f);
}

}  // namespace
}  // namespace Quorvel
