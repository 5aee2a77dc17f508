#include "ui/CommonToastPopup.h"

#include "events/AudioEvent.h"

namespace Quorvel {

void CommonToastPopup::OnPopupInStart() {
    AudioEvent::PlayUI.Invoke(EClip::UI_Warning);
}

void CommonToastPopup::Setup() {
    StopRoutine(hideLater);
    hideLater = StartRoutine(HideLater());
}

Engine::Routine CommonToastPopup::HideLater() {
    co_await Engine::Wait::RealSeconds(ShowSeconds);
    Close();
}

}  // namespace Quorvel
