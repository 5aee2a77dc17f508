#pragma once
// Tells the engine's menu focus where it belongs: on the lobby, the menus and
// every popup, but not on a running stage, whose arrow keys and face button
// drive the flippers and the shots. A popup over the stage (pause, results)
// takes the focus back. Also gives the focus ring the game's neon colour.

#include "platform/core/Component.h"

namespace Quorvel {

class MenuFocusSwitch final : public Engine::Component {
public:
    void Update() override;
    void OnDisable() override;

    /// Whether menus take the focus: false only while a stage shows with no popup over it.
    static bool MenusHaveFocus(bool playViewShown, bool popupShown) { return !playViewShown || popupShown; }
};

}  // namespace Quorvel
