/*
 * Links a button's click to the UI sound event. Start subscribes to the button on the same object,
 * while the static helpers attach and configure players, reusing an existing one so that a button
 * does not get two.
 */
#include "audio/ButtonAudioPlayer.h"

#include "events/AudioEvent.h"
#include "events/GameEvents.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"

namespace Quorvel {

void ButtonAudioPlayer::Start() {
    auto* button = GetComponent<Engine::Button>();
    if (!button) {
        Engine::Log::Warning("Audio", "button sound on '{}' has no button to listen to", Owner().Name());
        return;
    }
    // Both fields are read at click time, so On or Silent can still change them after Start.
    button->OnClick.AddListener(this, [this] {
        if (PlayOnClick) Events().Audio.PlayUI.Invoke(Clip);
    });
}

ButtonAudioPlayer& ButtonAudioPlayer::On(Engine::GameObject& button, EClip clip) {
    ButtonAudioPlayer* player = button.GetComponent<ButtonAudioPlayer>();
    if (!player) player = &button.AddComponent<ButtonAudioPlayer>();
    player->Clip = clip;
    player->PlayOnClick = true;
    return *player;
}

ButtonAudioPlayer& ButtonAudioPlayer::Silent(Engine::GameObject& button) {
    ButtonAudioPlayer& player = On(button);
    player.PlayOnClick = false;
    return player;
}

int ButtonAudioPlayer::AddToEveryButton(Engine::Scene& scene) {
    int added = 0;
    for (Engine::Button* button : scene.FindObjectsOfType<Engine::Button>(true)) {
        // Existing players are kept as they are, including silent ones, so repeating the call adds
        // nothing to buttons already served.
        if (button->GetComponent<ButtonAudioPlayer>()) continue;
        button->Owner().AddComponent<ButtonAudioPlayer>();
        ++added;
    }
    return added;
}

}  // namespace Quorvel
