#pragma once
// Asks before leaving the game: quit ends the program, cancel closes the popup.

#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "ui/PopupParent.h"

namespace Quorvel {

class QuitPopup : public PopupParent {
public:
    Engine::Ref<Engine::Button> QuitButton;
    Engine::Ref<Engine::Button> CancelButton;

protected:
    void Initialize() override;

private:
    void OnClickQuit();
    void OnClickCancel() { Close(); }
};

}  // namespace Quorvel
