#pragma once
// A titled message popup with one close button: the frame of the popups whose
// contents belong to other screens (rank changes, shop odds, skins, items) and
// of the lobby's announcements.

#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "ui/PopupParent.h"

namespace Quorvel {

class InfoPopup : public PopupParent {
public:
    Engine::Ref<Engine::Button> CloseButton;

protected:
    void Initialize() override;

private:
    void OnClickClose() { Close(); }
};

}  // namespace Quorvel
