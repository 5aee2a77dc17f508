#include "audio/ButtonAudioPlayer.h"

#include "events/AudioEvent.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "events/GameEvents.h"

namespace Quorvel {

void ButtonAudioPlayer::Start() {
    auto* button = GetComponent<Engine::Button>();
    if (!button) {
        Engine::Log::Warning("Audio", "button sound on '{}' has no button to listen to", Owner().Name());
        return;
    }
    button->OnClick.AddListener(this, [this] {
        if (PlayOnClick) Events().Audio.PlayUI.Invoke(Clip);
    });
}

}  // namespace Quorvel
