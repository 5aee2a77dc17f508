#pragma once
// The settings row that lets the player switch the app events off: two
// buttons, on and off; the one matching the stored choice is lit.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quorvel::Engine {
class Button;
class Image;
}  // namespace Quorvel::Engine

namespace Quorvel {

class AppEventLogSwitch : public Engine::Component {
public:
    Engine::Ref<Engine::Button> OnButton;
    Engine::Ref<Engine::Button> OffButton;

    void Awake() override;
    void OnEnable() override;

    void Set(bool allowed);
    /// Lights the button of the stored choice.
    void Refresh();
};

}  // namespace Quorvel
