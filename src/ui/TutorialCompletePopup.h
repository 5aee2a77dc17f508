#pragma once
// Congratulates the player at the end of the tutorial and opens the first
// chapter with a starting purse (800 gold, 150 gems) — only on the save where
// it is the one to open Chapter1. After it has closed, the lobby refreshes the
// currency counters and padlocks and selects Chapter1.

#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "ui/PopupParent.h"

namespace Quorvel {

class TutorialCompletePopup : public PopupParent {
public:
    static constexpr int GrantGold = 800;
    static constexpr int GrantGem = 150;

    Engine::Ref<Engine::Button> CloseButton;

    TutorialCompletePopup() { DestroyOnHide = true; }

protected:
    void Initialize() override;
    void Setup() override;
    void OnHidden() override;

private:
    void OnClickClose() { Close(); }
};

}  // namespace Quorvel
