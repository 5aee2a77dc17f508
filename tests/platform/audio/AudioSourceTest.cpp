/*
 * Checks how a sound source behaves on a game object, with the runtime's clock standing in for
 * playback time. The fixture's audio system uses the null output, so a clip ends after a counted
 * number of frames and no sound device is needed. The later tests leave the fixture to cover a
 * source without any audio system and a device that cannot be opened.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Runtime.h"

using namespace Quorvel::Engine;

namespace {
// Members are initialised in the order they are declared, so the runtime must stay first: the
// audio system, the object and the source are all references to things it holds.
struct PlatformAudioSource : ::testing::Test {
    Runtime rt;
    AudioSystem& audio = rt.AddSystem<AudioSystem>(AudioOutput::Null);
    GameObject& go = rt.GetScene().CreateObject("speaker");
    AudioSource& source = go.AddComponent<AudioSource>();
    // 0.5 s: 30 frames of the virtual clock.
    std::shared_ptr<AudioClip> halfSecond = AudioClip::Silence("half", 0.5f);
};
}  // namespace

TEST_F(PlatformAudioSource, NullDeviceEndsASoundAfterItsLengthInRealTime) {
    EXPECT_TRUE(audio.Device().IsSilent());
    source.SetClip(halfSecond);
    source.Play();
    Time::SetTimeScale(0.0f);  // sound runs on real time
    // 29 frames are 0.483 s and the clip is still on; two more make 0.517 s and it has ended.
    rt.RunFrames(29);
    EXPECT_TRUE(source.IsPlaying());
    rt.RunFrames(2);
    EXPECT_FALSE(source.IsPlaying());

    source.SetPitch(2.0f);
    source.Play();
    // At double pitch the clip lasts 0.25 s, or 15 frames, so 16 are enough.
    rt.RunFrames(16);
    EXPECT_FALSE(source.IsPlaying()) << "double speed ends in half the time";

    source.SetLoop(true);
    source.Play();
    // The pitch is still 2, so these 100 frames cover the clip more than six times.
    rt.RunFrames(100);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(PlatformAudioSource, PauseHoldsThePlaceAndStopEnds) {
    source.SetClip(halfSecond);
    source.Play();
    // 12 frames put the place at 0.2 s. The 60 frames spent paused must not move it, though they
    // would be enough to finish the clip twice.
    rt.RunFrames(12);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    rt.RunFrames(60);
    source.UnPause();
    EXPECT_NEAR(source.Time(), 0.2f, 1e-4f);
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(audio.GetMixer().PlayingCount(), 0);
}

TEST_F(PlatformAudioSource, DisablingOrDestroyingTheObjectStopsTheSound) {
    source.SetClip(halfSecond);
    source.SetLoop(true);
    source.Play();
    go.SetActive(false);
    EXPECT_EQ(audio.GetMixer().PlayingCount(), 0);
    {
        LogCapture logs;
        // An inactive object cannot start a sound; the attempt is answered with a warning that
        // names the object.
        source.Play();
        EXPECT_TRUE(logs.Contains(LogLevel::Warning, "speaker"));
    }
    go.SetActive(true);
    source.Play();
    EXPECT_EQ(audio.GetMixer().PlayingCount(), 1);
    go.Destroy();
    // Destroy is followed by one frame before the voice is expected to be gone.
    rt.RunFrame();
    EXPECT_EQ(audio.GetMixer().PlayingCount(), 0);
}

TEST_F(PlatformAudioSource, GroupsAreChosenByNameAndUnknownNamesFallBack) {
    source.SetClip(halfSecond);
    source.SetGroup("Music");
    audio.GetMixer().SetGroupVolumeDb("Music", -80.0f);
    source.Play();
    EXPECT_TRUE(source.IsPlaying()) << "a muted group still runs its voices";

    LogCapture logs;
    source.SetGroup("Voices");
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "unknown mixer group 'Voices'"));
}

TEST(PlatformAudioSystem, SourcesWithoutASystemWarnAndStaySilent) {
    Runtime rt;
    auto& source = rt.GetScene().CreateObject("lonely").AddComponent<AudioSource>();
    source.SetClip(AudioClip::Silence("x", 1.0f));
    LogCapture logs;
    source.Play();
    source.Play();
    // Two calls to Play leave a single warning, so a source that plays often does not flood the
    // log.
    EXPECT_EQ(logs.Count(LogLevel::Warning), 1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(PlatformAudioSystem, AnUnavailableDeviceFallsBackToSilence) {
    // Copied into a string because the setenv calls below may invalidate the text that getenv
    // points to.
    const std::string saved = std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        LogCapture logs;
        AudioSystem audio(AudioOutput::Device);
        EXPECT_TRUE(audio.Device().IsSilent());
        EXPECT_TRUE(logs.Contains(LogLevel::Warning, "cannot open the audio device"));
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        AudioSystem audio(AudioOutput::Device);  // SDL's dummy driver: a real callback thread
        // The scope closes right after this, so the audio system is torn down with the callback
        // thread running and a voice just started.
        audio.GetMixer().Play(AudioClip::Silence("x", 0.1f), {});
        EXPECT_FALSE(audio.Device().IsSilent());
    }
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
}
