/*
 * Checks the mute switches and the click sound of buttons by invoking OnClick and the audio events
 * directly, without pointer input. The switch tests build the audio manager first, then compare
 * which button of an on/off pair is lit with the stored or current mute state. The click test
 * listens to PlayUI instead and records the clips raised.
 */
#include <gtest/gtest.h>

#include <vector>

#include "audio/AudioFixture.h"
#include "audio/ButtonAudioPlayer.h"
#include "audio/SoundButton.h"
#include "audio/SoundEffectButton.h"
#include "data/GameSettings.h"
#include "events/AudioEvent.h"
#include "events/GameEvents.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Quorvel {
namespace {

class AudioButtons : public AudioFixture {
protected:
    // Builds one half of an on/off pair: T is the music or the effects switch, and asMute makes it
    // the button that stands for muted.
    template <class T>
    T& MakeSwitch(bool asMute) {
        Engine::GameObject& go = Engine::RectTransform::Create(rt->GetScene(), asMute ? "Off" : "On").Owner();
        auto& image = go.AddComponent<Engine::Image>();
        go.AddComponent<Engine::Button>();
        auto& sw = go.AddComponent<T>();
        sw.Icon = Engine::Ref<Engine::Image>(&image);
        sw.AsMute = asMute;
        return sw;
    }
};

TEST_F(AudioButtons, StoredMutedMusicLightsTheOffButton) {
    // Stored before the manager and switches exist, so the lit state must come from the setting
    // and not from a click.
    GameSettings::Set(GameSettings::BgmMute, -80.0f);
    BuildManager();
    auto& on = MakeSwitch<SoundButton>(false);
    auto& off = MakeSwitch<SoundButton>(true);
    auto& effectsOn = MakeSwitch<SoundEffectButton>(false);
    rt->RunFrame();
    EXPECT_TRUE(off.IsLit());
    EXPECT_FALSE(on.IsLit());
    EXPECT_TRUE(effectsOn.IsLit());
    EXPECT_EQ(off.Icon->Tint, MuteSwitchButton::LitColor);
    EXPECT_EQ(on.Icon->Tint, MuteSwitchButton::DimColor);

    // Clicking "on" unmutes, stores it and swaps the lit button.
    on.GetComponent<Engine::Button>()->OnClick.Invoke();
    EXPECT_FALSE(AudioManager::IsBGMMute());
    EXPECT_FLOAT_EQ(GameSettings::Get(GameSettings::BgmMute), 0.0f);
    EXPECT_TRUE(on.IsLit());
    EXPECT_FALSE(off.IsLit());
    // Both kinds of switch share the lighting code under test, so a music change must not relight
    // this one.
    EXPECT_TRUE(effectsOn.IsLit()) << "the music switch leaves the effects buttons alone";
}

TEST_F(AudioButtons, ASwitchEnabledLaterReadsTheMixerState) {
    BuildManager();
    rt->RunFrame();
    Events().Audio.SetSFXMute.Invoke(true);
    auto& off = MakeSwitch<SoundEffectButton>(true);
    // The mute was raised before this switch existed, so it cannot have heard the event. Switching
    // the object off and on enables it again, and it must then read the current state.
    off.Owner().SetActive(false);
    off.Owner().SetActive(true);
    EXPECT_TRUE(off.IsLit());
}

TEST_F(AudioButtons, ClickSoundFollowsPlayOnClick) {
    Engine::GameObject& go = rt->GetScene().CreateObject("Button");
    auto& button = go.AddComponent<Engine::Button>();
    auto& player = go.AddComponent<ButtonAudioPlayer>();
    player.Clip = EClip::UI_TabChange;
    std::vector<EClip> raised;
    Events().Audio.PlayUI.AddListener(&go, [&](EClip c) { raised.push_back(c); });
    rt->RunFrame();
    button.OnClick.Invoke();
    // The second click must raise nothing, which leaves exactly one clip in the list.
    player.PlayOnClick = false;
    button.OnClick.Invoke();
    EXPECT_EQ(raised, std::vector<EClip>{EClip::UI_TabChange});
}

}  // namespace
}  // namespace Quorvel
