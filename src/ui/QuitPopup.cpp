/*
 * Hooks up whichever of the two buttons are set; confirming logs the choice and asks the runtime
 * to quit, while cancelling just closes the popup.
 */
#include "ui/QuitPopup.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace Quorvel {

void QuitPopup::Initialize() {
    if (Engine::Button* b = QuitButton.Get()) b->OnClick.AddListener(this, &QuitPopup::OnClickQuit);
    if (Engine::Button* b = CancelButton.Get()) b->OnClick.AddListener(this, &QuitPopup::OnClickCancel);
}

void QuitPopup::OnClickQuit() {
    Engine::Log::Info("Popup", "the player quits the game");
    Owner().GetScene().GetRuntime().RequestQuit();
}

}  // namespace Quorvel
