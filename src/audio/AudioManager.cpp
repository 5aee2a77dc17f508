/*
 * Turns audio events into sound. Awake claims the single instance, builds whatever sources were
 * not assigned and subscribes to the events; Start then replays the stored mute switches as
 * events, so the listeners must already be in place. A play event picks a source (music, roll,
 * box-opening or pooled), looks the clip up in the library and sets up the source before starting
 * it. Mute state goes to the settings store, to the mixer and to a local map that answers when no
 * mixer can.
 */
#include "audio/AudioManager.h"

#include <map>

#include "data/GameSettings.h"
#include "events/AudioEvent.h"
#include "events/GameEvents.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"

namespace Quorvel {

namespace {

constexpr const char* Category = "Audio";
// Sits between the two values the switches write: -80 dB reads as muted, 0 dB as on.
constexpr float MuteThresholdDb = -70.0f;
// Halfway between the stored values 0 and -80, so either one falls clearly on its side.
constexpr float StoredMuteThresholdDb = -40.0f;
constexpr float SlowMusicPitch = 0.4f;

/// The last value of each exposed parameter, so the switches read the same
/// state when the game runs without an audio system.
std::map<std::string, float, std::less<>>& ExposedVolumes() {
    // The transparent comparator lets find() take a string_view without building a string.
    static std::map<std::string, float, std::less<>> values;
    return values;
}

// Null without a runtime or an audio system; callers then rely on ExposedVolumes alone.
Engine::Mixer* CurrentMixer() {
    Engine::Runtime* rt = Engine::Runtime::CurrentOrNull();
    Engine::AudioSystem* system = rt ? Engine::AudioSystem::Of(*rt) : nullptr;
    return system ? &system->GetMixer() : nullptr;
}

/// The mixer group an exposed parameter controls.
std::string GroupOf(std::string_view parameter) {
    // The live manager's group names win because they can be changed per instance; the literals
    // below match their defaults. Any parameter other than BGMVolume maps to the effects group.
    if (AudioManager* m = AudioManager::Instance())
        return parameter == AudioManager::BGMVolume ? m->BGMMixer : m->SFXMixer;
    return parameter == AudioManager::BGMVolume ? "Music" : "Effects";
}

}  // namespace

// The mixer's own value comes first. The remembered one serves when there is no mixer or the group
// is unknown, and a parameter never set gives 0 dB, which reads as not muted.
float AudioManager::GetExposedVolume(std::string_view parameter) {
    if (Engine::Mixer* mixer = CurrentMixer()) {
        const int group = mixer->FindGroup(GroupOf(parameter));
        if (group >= 0) return mixer->GroupVolumeDb(group);
    }
    const auto& values = ExposedVolumes();
    const auto it = values.find(parameter);
    return it == values.end() ? 0.0f : it->second;
}

void AudioManager::SetExposedVolume(std::string_view parameter, float db) {
    // Stored before the mixer is tried, so the value can still be read back if the group does not
    // exist.
    ExposedVolumes()[std::string(parameter)] = db;
    if (Engine::Mixer* mixer = CurrentMixer()) {
        const std::string group = GroupOf(parameter);
        if (!mixer->SetGroupVolumeDb(group, db)) {
            Engine::Log::Error(Category, "mixer has no group \"{}\" for {}", group, parameter);
        }
    }
}

bool AudioManager::IsBGMMute() {
    return GetExposedVolume(BGMVolume) < MuteThresholdDb;
}
bool AudioManager::IsSFXMute() {
    return GetExposedVolume(SFXVolume) < MuteThresholdDb;
}

void AudioManager::SetBGMSpeedSlow() {
    if (AudioManager* m = Instance(); m && m->BGMSource) m->BGMSource->SetPitch(SlowMusicPitch);
}

void AudioManager::SetBGMSpeedNormal() {
    if (AudioManager* m = Instance(); m && m->BGMSource) m->BGMSource->SetPitch(1.0f);
}

// A variance of 0.1 gives a pitch between 0.9 and 1.1. Zero or less sets exactly 1, which also
// clears the pitch a reused source kept from its previous sound.
void AudioManager::Play(Engine::AudioSource& source, const AudioClipValue& value) {
    source.SetClip(value.AudioClip);
    source.SetVolume(value.Volume);
    const float variance = value.PitchVariance;
    source.SetPitch(variance > 0.0f ? 1.0f + Engine::Random::StaticRange(-variance, variance) : 1.0f);
    source.Play();
}

// Creates the child object on the first call only; later calls return the one held in the slot.
Engine::GameObject& AudioManager::Holder(Engine::Ref<Engine::GameObject>& slot, const char* name) {
    if (!slot) slot = Engine::Ref<Engine::GameObject>(&Owner().GetScene().CreateObject(name, &GetTransform()));
    return *slot;
}

Engine::AudioSource& AudioManager::MakeSource(const char* name, const std::string& group, bool loop) {
    Engine::GameObject& go = Owner().GetScene().CreateObject(name, &GetTransform());
    auto& source = go.AddComponent<Engine::AudioSource>();
    source.SetGroup(group);
    source.SetLoop(loop);
    return source;
}

void AudioManager::Awake() {
    // A losing duplicate stops here, before it creates sources or subscribes, so no event is
    // played twice.
    if (!ClaimInstance(this)) return;
    if (!Track) Track = Engine::Ref<AudioClipLibrary>(GetComponent<AudioClipLibrary>());
    if (!Track) Engine::Log::Error(Category, "the audio manager on '{}' has no clip library", Owner().Name());
    Holder(UI, "UI");
    Holder(SFX, "SFX");
    if (!BGMSource) BGMSource = Engine::Ref<Engine::AudioSource>(&MakeSource("BGM", BGMMixer, true));
    for (std::size_t i = 0; i < RollSource.size(); ++i) {
        if (!RollSource[i]) RollSource[i] = Engine::Ref<Engine::AudioSource>(&MakeSource("Roll", SFXMixer, false));
    }
    if (!IndiSource) IndiSource = Engine::Ref<Engine::AudioSource>(&MakeSource("Indi", SFXMixer, false));

    Events().Audio.SetBGMMute.AddListener(this, &AudioManager::OnSetBGMMute);
    Events().Audio.SetSFXMute.AddListener(this, &AudioManager::OnSetSFXMute);
    Events().Audio.PlayBGM.AddListener(this, &AudioManager::OnPlayBGM);
    Events().Audio.StopBGM.AddListener(this, &AudioManager::OnStopBGM);
    Events().Audio.PlayUI.AddListener(this, &AudioManager::OnPlayUI);
    Events().Audio.Play.AddListener(this, &AudioManager::OnPlay);
    Events().Audio.PlayRoll.AddListener(this, &AudioManager::OnPlayRoll);
    Events().Audio.PlayIndi.AddListener(this, &AudioManager::OnPlayIndi);
}

// A duplicate that lost the claim in Awake must not raise the events either.
void AudioManager::Start() {
    if (Instance() != this) return;
    // Raised, not applied directly, so the switch buttons light up too.
    Events().Audio.SetBGMMute.Invoke(GameSettings::Get(GameSettings::BgmMute) < StoredMuteThresholdDb);
    Events().Audio.SetSFXMute.Invoke(GameSettings::Get(GameSettings::SfxMute) < StoredMuteThresholdDb);
}

// Saves the switch and applies it together, so the stored value and the mixer agree. The replay
// from Start also passes through here and writes the value back as exactly 0 or -80.
void AudioManager::SetBGMMute(bool mute) {
    const float db = mute ? MutedDb : OnDb;
    GameSettings::Set(GameSettings::BgmMute, db);
    SetExposedVolume(BGMVolume, db);
}

void AudioManager::SetSFXMute(bool mute) {
    const float db = mute ? MutedDb : OnDb;
    GameSettings::Set(GameSettings::SfxMute, db);
    SetExposedVolume(SFXVolume, db);
}

// Without a library or a value for the clip the source is left untouched, so whatever it was
// playing goes on.
void AudioManager::PlayClip(Engine::AudioSource& source, EClip clip) {
    if (!Track) return;
    if (const std::optional<AudioClipValue> value = Track->Get(clip)) Play(source, *value);
}

// Scans from the front, so a new source is added only when every live one is busy: three
// overlapping sounds leave three sources, and a fourth sound after they end reuses the first.
// Entries whose source is gone are skipped.
Engine::AudioSource& AudioManager::FreeSource(std::vector<Engine::Ref<Engine::AudioSource>>& pool,
                                              Engine::GameObject& holder) {
    for (const auto& source : pool) {
        if (source && !source->IsPlaying()) return *source;
    }
    auto& source = holder.AddComponent<Engine::AudioSource>();
    source.SetGroup(SFXMixer);
    pool.emplace_back(&source);
    return source;
}

void AudioManager::OnPlayBGM(EClip clip) {
    if (!BGMSource) return;
    // Asking for the current track does not restart it; it only resumes play after a stop. The
    // Clip() test matters at the beginning, when CurrentBGM holds its default value but nothing
    // has been loaded.
    if (clip == CurrentBGM && BGMSource->Clip()) {
        if (!BGMSource->IsPlaying()) BGMSource->Play();
        return;
    }
    PlayClip(*BGMSource, clip);
    CurrentBGM = clip;
}

void AudioManager::OnStopBGM() {
    if (BGMSource) BGMSource->Stop();
}

void AudioManager::OnPlayUI(EClip clip) {
    PlayClip(FreeSource(UISource, Holder(UI, "UI")), clip);
}

void AudioManager::OnPlay(EClip clip) {
    PlayClip(FreeSource(SFXSource, Holder(SFX, "SFX")), clip);
}

// Each of the three score sounds has its own source, so counting does not cut off rolling. Any
// other clip leaves the slot at -1 and is ignored.
void AudioManager::OnPlayRoll(EClip clip) {
    int slot = -1;
    if (clip == EClip::Result_Rolling) slot = 0;
    if (clip == EClip::Result_Counting) slot = 1;
    if (clip == EClip::Result_ScoreEnd) slot = 2;
    if (slot < 0 || !RollSource[static_cast<std::size_t>(slot)]) return;
    PlayClip(*RollSource[static_cast<std::size_t>(slot)], clip);
}

void AudioManager::OnPlayIndi(EClip clip) {
    if (IndiSource) PlayClip(*IndiSource, clip);
}

}  // namespace Quorvel
