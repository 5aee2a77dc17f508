#pragma once
// How to get the skin being browsed when it cannot be bought: its hint (a
// rank-pass rank, a milestone) and one button that closes the popup.

#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "ui/PopupParent.h"

namespace Quorvel::Engine {
class Text;
}

namespace Quorvel {

class HowToGetPopup : public PopupParent {
public:
    Engine::Ref<Engine::Text> Message;
    Engine::Ref<Engine::Button> CheckButton;

protected:
    void Initialize() override;
    void Setup() override;
};

}  // namespace Quorvel
