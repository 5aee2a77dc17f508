#pragma once
// The game's one audio player. Every sound of the game arrives as an
// AudioEvent; this component owns the sources that play them:
//   - BGMSource: the music (one track at a time, on the music group);
//   - RollSource[0..2]: the score counter's rolling, counting and end sounds;
//   - IndiSource: the box-opening channel (a new sound cuts the previous one);
//   - UISource / SFXSource: pools of effect sources that only grow, living on
//     the UI and SFX holder objects, both routed to the effects group.
// The two mute switches are mixer volumes in decibels (0 on, -80 muted),
// kept in the settings store under "bgmmute" and "sfxmute".
//
// Single instance: the first one created wins; a later one destroys its object.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "audio/AudioClipLibrary.h"
#include "audio/AudioClipValue.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"
#include "types/EClip.h"

namespace Quorvel {

class AudioManager final : public Engine::Component, public Engine::SingleInstance<AudioManager> {
public:
    /// The mixer's exposed volume parameters, in decibels.
    static constexpr std::string_view BGMVolume = "BGM_Volume";
    static constexpr std::string_view SFXVolume = "SFX_Volume";
    static constexpr float MutedDb = -80.0f;
    static constexpr float OnDb = 0.0f;

    /// The clip library; when unset, the one on this object.
    Engine::Ref<AudioClipLibrary> Track;
    /// Output groups of the mixer.
    std::string BGMMixer = "Music";
    std::string SFXMixer = "Effects";
    /// Holders of the pooled sources; made under this object when unset.
    Engine::Ref<Engine::GameObject> UI;
    Engine::Ref<Engine::GameObject> SFX;
    Engine::Ref<Engine::AudioSource> BGMSource;
    std::array<Engine::Ref<Engine::AudioSource>, 3> RollSource;
    Engine::Ref<Engine::AudioSource> IndiSource;
    std::vector<Engine::Ref<Engine::AudioSource>> UISource;
    std::vector<Engine::Ref<Engine::AudioSource>> SFXSource;
    EClip CurrentBGM = EClip::SFX_FlipperFlip;

    void Awake() override;
    void Start() override;

    void SetBGMMute(bool mute);
    void SetSFXMute(bool mute);

    /// True when the music (or effects) volume parameter is below -70 dB.
    static bool IsBGMMute();
    static bool IsSFXMute();
    /// Music pitch while the hyper shot is aimed, and back.
    static void SetBGMSpeedSlow();
    static void SetBGMSpeedNormal();

    /// An exposed volume parameter of the mixer in decibels (0 when never set).
    static float GetExposedVolume(std::string_view parameter);
    static void SetExposedVolume(std::string_view parameter, float db);

    /// Sets the source's clip, volume and a pitch of 1 +/- the variance, and starts it.
    static void Play(Engine::AudioSource& source, const AudioClipValue& value);

private:
    void OnSetBGMMute(bool mute) { SetBGMMute(mute); }
    void OnSetSFXMute(bool mute) { SetSFXMute(mute); }
    void OnPlayBGM(EClip clip);
    void OnStopBGM();
    void OnPlayUI(EClip clip);
    void OnPlay(EClip clip);
    void OnPlayRoll(EClip clip);
    void OnPlayIndi(EClip clip);

    /// A source of the pool that is not playing, or a new one on `holder`.
    Engine::AudioSource& FreeSource(std::vector<Engine::Ref<Engine::AudioSource>>& pool, Engine::GameObject& holder);
    void PlayClip(Engine::AudioSource& source, EClip clip);
    Engine::AudioSource& MakeSource(const char* name, const std::string& group, bool loop);
    Engine::GameObject& Holder(Engine::Ref<Engine::GameObject>& slot, const char* name);
};

}  // namespace Quorvel
