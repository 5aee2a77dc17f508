#pragma once
// Plays a UI sound when the button on the same object is clicked.
//
// Every button of the game carries one, so every tap is heard: the screens'
// builders add it to buttons made later (rows built on a screen's first
// show), and the assembly gives one to every button that has none once the
// screens are built. A button whose own rule plays a sound (a chapter card,
// a level-up) gets one that stays silent, so nothing plays twice.

#include "platform/core/Component.h"
#include "types/EClip.h"

namespace Quorvel::Engine {
class GameObject;
class Scene;
}  // namespace Quorvel::Engine

namespace Quorvel {

class ButtonAudioPlayer final : public Engine::Component {
public:
    bool PlayOnClick = true;
    EClip Clip = EClip::UI_ButtonClick;

    void Start() override;

    /// The button's player, added when it has none; `clip` is set either way.
    static ButtonAudioPlayer& On(Engine::GameObject& button, EClip clip = EClip::UI_ButtonClick);
    /// A player that stays silent: the button's own rule plays its sound.
    static ButtonAudioPlayer& Silent(Engine::GameObject& button);
    /// Gives every button in the scene (inactive ones too) that has no player the click; returns how many.
    static int AddToEveryButton(Engine::Scene& scene);
};

}  // namespace Quorvel
