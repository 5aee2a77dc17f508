#pragma once
// A short message that warns and goes away by itself: it appears with the
// warning sound and hides after ShowSeconds of real time (a paused game does
// not keep it up).

#include "platform/core/Routine.h"
#include "ui/PopupParent.h"

namespace Quorvel {

class CommonToastPopup : public PopupParent {
public:
    float ShowSeconds = 1.6f;

    void OnPopupInStart() override;

protected:
    void Setup() override;

private:
    Engine::Routine HideLater();
    Engine::RoutineHandle hideLater;
};

}  // namespace Quorvel
