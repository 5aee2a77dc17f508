/*
 * Gives each audio test a private data directory, a headless runtime and a library of silent
 * clips. SetUp creates the directory and redirects data storage to it before the runtime and the
 * null audio system exist. Tests then call BuildManager and run a frame so that the player starts.
 * TearDown destroys the runtime first and deletes the directory last.
 */
#include "audio/AudioFixture.h"

#include <cstdlib>

#include "GameTestRuntime.h"
#include "audio/SingleClipData.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/SettingsStore.h"

namespace Quorvel {

void AudioFixture::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorvel-audio-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so the pattern has to be a writable string
    // and holds the real path afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    Engine::DataDirectory::SetOverride(dir);
    Engine::SettingsStore::ResetDefault();
    rt = std::make_unique<GameTestRuntime>();
    audio = &rt->AddSystem<Engine::AudioSystem>(Engine::AudioOutput::Null);
}

void AudioFixture::TearDown() {
    // The runtime goes while the override still points at the test directory. `audio` refers into
    // it and must not be used until SetUp runs again.
    rt.reset();
    Engine::DataDirectory::ClearOverride();
    Engine::SettingsStore::ResetDefault();
    std::error_code ec;
    // The error_code overload reports a failed delete through `ec` instead of throwing out of
    // TearDown.
    std::filesystem::remove_all(dir, ec);
}

std::unique_ptr<AudioClipData> AudioFixture::Silent(EClip clip, float seconds, float pitchVariance) {
    AudioClipValue value;
    value.AudioClip = Engine::AudioClip::Silence(std::string(EnumName(clip)), seconds);
    value.PitchVariance = pitchVariance;
    return std::make_unique<SingleClipData>(clip, value);
}

AudioManager& AudioFixture::BuildManager(const char* name) {
    Engine::Scene& scene = rt->GetScene();
    Engine::Scene::ConstructionScope scope(scene);
    Engine::GameObject& go = scene.CreateObject(name);
    auto& library = go.AddComponent<AudioClipLibrary>();
    for (EClip clip : {EClip::UI_ButtonClick, EClip::SFX_WallBound, EClip::Result_Rolling, EClip::Result_Counting,
                       EClip::Result_ScoreEnd, EClip::Event_OpenRandomBox, EClip::Event_SkipRandomBox}) {
        library.Clips.push_back(Silent(clip, 0.5f));
    }
    library.Clips.push_back(Silent(EClip::BGM_MainLobby, 10.0f));
    library.Clips.push_back(Silent(EClip::BGM_Chapter1, 10.0f));
    library.Clips.push_back(Silent(EClip::SFX_FlipperFlip, 0.5f, 0.1f));
    // The library is added and filled first, so it is complete when the player joins the same
    // object.
    return go.AddComponent<AudioManager>();
}

float AudioFixture::GroupDb(const char* group) {
    Engine::Mixer& mixer = audio->GetMixer();
    return mixer.GroupVolumeDb(mixer.FindGroup(group));
}

}  // namespace Quorvel
