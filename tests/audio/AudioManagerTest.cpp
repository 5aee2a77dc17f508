/*
 * Exercises the audio player through the global audio events and checks the result on its sources,
 * on the mixer and in the stored settings. Each test builds a player, runs one frame so that its
 * Start happens, raises events and then reads source state directly. Clip lengths set by the
 * fixture decide how many frames a test waits: effects last 0.5 s and music 10 s. Many checks
 * depend on no frame running between an event and the assertion.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "audio/AudioFixture.h"
#include "data/GameSettings.h"
#include "events/AudioEvent.h"
#include "events/GameEvents.h"
#include "platform/core/Log.h"

namespace Quorvel {
namespace {

using Engine::AudioSource;

class AudioAudioManager : public AudioFixture {};

int PlayingCount(const std::vector<Engine::Ref<AudioSource>>& pool) {
    return static_cast<int>(std::count_if(pool.begin(), pool.end(), [](const auto& s) { return s->IsPlaying(); }));
}

TEST_F(AudioAudioManager, StoredMuteValuesAreAppliedToTheMixerAtStart) {
    struct Case {
        float storedBgm, storedSfx;
        float musicDb, effectsDb;
    };
    // In the third case neither stored value is a clean switch position: -50 counts as muted and
    // becomes -80, while -30 counts as audible and becomes 0.
    for (const Case& c :
         {Case{-80.0f, 0.0f, -80.0f, 0.0f}, Case{0.0f, -80.0f, 0.0f, -80.0f}, Case{-50.0f, -30.0f, -80.0f, 0.0f}}) {
        // Each case is a new program on a new data directory.
        TearDown();
        // The test framework has already run SetUp once, so the loop tears that down before each
        // case. The last case is left for the framework's own TearDown.
        SetUp();
        GameSettings::Set(GameSettings::BgmMute, c.storedBgm);
        GameSettings::Set(GameSettings::SfxMute, c.storedSfx);
        BuildManager();
        rt->RunFrame();
        EXPECT_FLOAT_EQ(GroupDb("Music"), c.musicDb) << c.storedBgm;
        EXPECT_FLOAT_EQ(GroupDb("Effects"), c.effectsDb) << c.storedSfx;
        // The only expected levels are 0 and -80, so any limit between them, here -70, tells muted
        // from audible.
        EXPECT_EQ(AudioManager::IsBGMMute(), c.musicDb < -70.0f);
        EXPECT_EQ(AudioManager::IsSFXMute(), c.effectsDb < -70.0f);
        // The values are written back as exactly 0 or -80.
        EXPECT_FLOAT_EQ(GameSettings::Get(GameSettings::BgmMute), c.musicDb);
        EXPECT_FLOAT_EQ(GameSettings::Get(GameSettings::SfxMute), c.effectsDb);
    }
}

TEST_F(AudioAudioManager, MuteEventsSetTheGroupAndPersistTheSwitch) {
    BuildManager();
    rt->RunFrame();
    Events().Audio.SetSFXMute.Invoke(true);
    EXPECT_FLOAT_EQ(GroupDb("Effects"), -80.0f);
    EXPECT_FLOAT_EQ(GroupDb("Music"), 0.0f);
    // A separate store reads the file itself, which proves the value reached the disk. The
    // fallback of 1.0 is neither switch value, so a missing key fails the check.
    EXPECT_FLOAT_EQ(Engine::SettingsStore(dir / "settings.json").GetFloat("sfxmute", 1.0f), -80.0f);
    Events().Audio.SetSFXMute.Invoke(false);
    EXPECT_FALSE(AudioManager::IsSFXMute());
    EXPECT_FLOAT_EQ(Engine::SettingsStore(dir / "settings.json").GetFloat("sfxmute", 1.0f), 0.0f);
}

TEST_F(AudioAudioManager, MusicIsNotRestartedWhileItPlaysAndRestartsAfterAStop) {
    AudioManager& m = BuildManager();
    rt->RunFrame();
    Events().Audio.PlayBGM.Invoke(EClip::BGM_MainLobby);
    ASSERT_TRUE(m.BGMSource->IsPlaying());
    EXPECT_EQ(m.CurrentBGM, EClip::BGM_MainLobby);
    // Sixty frames are about one second, well inside the 10 s track. The bound of 0.9 below leaves
    // room for a few frames of start delay.
    rt->RunFrames(60);
    const float before = m.BGMSource->Time();
    EXPECT_GT(before, 0.9f);

    Events().Audio.PlayBGM.Invoke(EClip::BGM_MainLobby);
    // No frame runs between the two reads, so the times match only if the second request left the
    // playback position alone.
    EXPECT_FLOAT_EQ(m.BGMSource->Time(), before) << "a playing track is left alone";

    Events().Audio.StopBGM.Invoke();
    EXPECT_FALSE(m.BGMSource->IsPlaying());
    Events().Audio.PlayBGM.Invoke(EClip::BGM_MainLobby);
    EXPECT_TRUE(m.BGMSource->IsPlaying());
    EXPECT_LT(m.BGMSource->Time(), 0.01f);

    // Moves the lobby track about half a second on, so the near-zero time checked below can only
    // come from the new track starting at its beginning.
    rt->RunFrames(30);
    Events().Audio.PlayBGM.Invoke(EClip::BGM_Chapter1);
    EXPECT_EQ(m.CurrentBGM, EClip::BGM_Chapter1);
    EXPECT_EQ(m.BGMSource->Clip()->name, "BGM_Chapter1");
    EXPECT_LT(m.BGMSource->Time(), 0.01f);
    EXPECT_EQ(m.BGMSource->Group(), "Music");
}

TEST_F(AudioAudioManager, EffectPoolsGrowOnlyWhenEverySourceIsBusy) {
    AudioManager& m = BuildManager();
    rt->RunFrame();
    ASSERT_TRUE(m.SFXSource.empty());
    // All three requests fall in the same frame, so no clip can end in between and each request
    // needs a source of its own.
    for (int i = 0; i < 3; ++i) Events().Audio.Play.Invoke(EClip::SFX_WallBound);
    ASSERT_EQ(m.SFXSource.size(), 3u);
    EXPECT_EQ(PlayingCount(m.SFXSource), 3);

    rt->RunFrames(40);  // the 0.5 s clips end
    EXPECT_EQ(PlayingCount(m.SFXSource), 0);
    Events().Audio.Play.Invoke(EClip::SFX_WallBound);
    EXPECT_EQ(m.SFXSource.size(), 3u) << "an idle source is reused";
    // Sources are reused from the front of the pool: with all three idle, the first request takes
    // index 0 and the next takes index 1.
    EXPECT_TRUE(m.SFXSource[0]->IsPlaying());
    Events().Audio.Play.Invoke(EClip::SFX_WallBound);
    EXPECT_TRUE(m.SFXSource[1]->IsPlaying());

    // The UI pool is separate, lives on its own holder and also plays on the effects group.
    Events().Audio.PlayUI.Invoke(EClip::UI_ButtonClick);
    ASSERT_EQ(m.UISource.size(), 1u);
    EXPECT_EQ(m.SFXSource.size(), 3u);
    EXPECT_EQ(&m.UISource[0]->Owner(), m.UI.Get());
    EXPECT_EQ(&m.SFXSource[0]->Owner(), m.SFX.Get());
    for (const auto& s : m.UISource) EXPECT_EQ(s->Group(), "Effects");
    for (const auto& s : m.SFXSource) EXPECT_EQ(s->Group(), "Effects");
}

TEST_F(AudioAudioManager, RollChannelsTakeOnlyTheirThreeCounterSounds) {
    AudioManager& m = BuildManager();
    rt->RunFrame();
    struct Case {
        EClip clip;
        int slot;  // -1: nothing plays
    };
    for (const Case& c : {Case{EClip::Result_Rolling, 0}, Case{EClip::Result_Counting, 1},
                          Case{EClip::Result_ScoreEnd, 2}, Case{EClip::UI_ButtonClick, -1}}) {
        // Silences the previous case, so that a source found playing below was started by this
        // case's clip.
        for (auto& s : m.RollSource) s->Stop();
        Events().Audio.PlayRoll.Invoke(c.clip);
        for (int i = 0; i < 3; ++i) {
            // A slot of -1 never equals an index, so the button click case requires all three
            // channels to stay silent.
            EXPECT_EQ(m.RollSource[static_cast<std::size_t>(i)]->IsPlaying(), i == c.slot) << EnumName(c.clip);
        }
    }
    // Rejected clips must not fall through to the other pools either, and accepted ones must not
    // play twice.
    EXPECT_TRUE(m.SFXSource.empty() && m.UISource.empty());
}

TEST_F(AudioAudioManager, IndiChannelCutsThePreviousSound) {
    AudioManager& m = BuildManager();
    rt->RunFrame();
    Events().Audio.PlayIndi.Invoke(EClip::Event_OpenRandomBox);
    // Ten frames are about 0.17 s, so the first 0.5 s clip would still be sounding if the second
    // request did not cut it. The mixer count of 1 below shows that it did.
    rt->RunFrames(10);
    Events().Audio.PlayIndi.Invoke(EClip::Event_SkipRandomBox);
    EXPECT_EQ(m.IndiSource->Clip()->name, "Event_SkipRandomBox");
    EXPECT_LT(m.IndiSource->Time(), 0.01f);
    EXPECT_EQ(audio->GetMixer().PlayingCount(), 1);
}

TEST_F(AudioAudioManager, PitchVarianceSpreadsPitchesInsideItsRange) {
    AudioManager& m = BuildManager();
    rt->RunFrame();
    // Both start outside the expected range of 0.9 to 1.1, on the far side, so the first pitch
    // drawn replaces both.
    float low = 2.0f, high = 0.0f;
    for (int i = 0; i < 200; ++i) {
        Events().Audio.Play.Invoke(EClip::SFX_FlipperFlip);
        // No frame runs inside the loop, so earlier sources stay busy and each play appends a new
        // one. That is why the back of the pool is the source just started.
        const float pitch = m.SFXSource.back()->Pitch();
        low = std::min(low, pitch);
        high = std::max(high, pitch);
    }
    EXPECT_GE(low, 0.9f);
    EXPECT_LE(high, 1.1f);
    // The two bounds above also hold for a constant pitch of 1. These two require a real spread,
    // reaching past half of the 0.1 variance on both sides.
    EXPECT_LT(low, 0.95f);
    EXPECT_GT(high, 1.05f);
    Events().Audio.Play.Invoke(EClip::SFX_WallBound);
    EXPECT_FLOAT_EQ(m.SFXSource.back()->Pitch(), 1.0f) << "no variance plays at pitch 1";
}

TEST_F(AudioAudioManager, HyperAimSlowsTheMusicAndRestoresIt) {
    AudioManager& m = BuildManager();
    rt->RunFrame();
    AudioManager::SetBGMSpeedSlow();
    EXPECT_FLOAT_EQ(m.BGMSource->Pitch(), 0.4f);
    AudioManager::SetBGMSpeedNormal();
    EXPECT_FLOAT_EQ(m.BGMSource->Pitch(), 1.0f);
}

TEST_F(AudioAudioManager, ASecondPlayerDestroysItsOwnObjectAndHandlesNothing) {
    AudioManager& first = BuildManager("First");
    AudioManager& second = BuildManager("Second");
    // The owner is fetched and checked before the next frame, while the object is only marked for
    // destruction. Neither it nor `second` is touched after that frame.
    Engine::GameObject& secondObject = second.Owner();
    EXPECT_TRUE(secondObject.IsDestroying());
    rt->RunFrame();
    EXPECT_EQ(AudioManager::Instance(), &first);
    Events().Audio.Play.Invoke(EClip::SFX_WallBound);
    EXPECT_EQ(first.SFXSource.size(), 1u);
    // A second handler for the same event would start another sound, so one playing voice shows
    // that only the first player answered.
    EXPECT_EQ(audio->GetMixer().PlayingCount(), 1);
}

TEST_F(AudioAudioManager, AnIdentifierWithoutAnEntryLogsAndPlaysNothing) {
    AudioManager& m = BuildManager();
    rt->RunFrame();
    Engine::LogCapture log;
    Events().Audio.Play.Invoke(EClip::ItemSFX_Drill);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "ItemSFX_Drill"));
    EXPECT_EQ(audio->GetMixer().PlayingCount(), 0);
    // The pool has still grown by one: a failed lookup leaves an idle source behind, not an empty
    // pool.
    EXPECT_EQ(m.SFXSource.size(), 1u);
}

}  // namespace
}  // namespace Quorvel
