#pragma once
// Shown once per save after the game's ending: more chapters are coming, and
// 500 gems as thanks. The lobby guards the once-per-save rule.

#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "ui/PopupParent.h"

namespace Quorvel {

class ComingSoonPopup : public PopupParent {
public:
    static constexpr int GrantGem = 500;

    Engine::Ref<Engine::Button> CloseButton;

    ComingSoonPopup() { DestroyOnHide = true; }

protected:
    void Initialize() override;
    void Setup() override;
    void OnHidden() override;

private:
    void OnClickClose() { Close(); }
};

}  // namespace Quorvel
