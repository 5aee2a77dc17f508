/*
 * Wires the close button, removing the listener before adding it so that repeated set-up doesn't
 * stack calls.
 */
#include "ui/InfoPopup.h"

namespace Quorvel {

void InfoPopup::Initialize() {
    if (Engine::Button* b = CloseButton.Get()) {
        b->OnClick.RemoveListener(this, &InfoPopup::OnClickClose);
        b->OnClick.AddListener(this, &InfoPopup::OnClickClose);
    }
}

}  // namespace Quorvel
