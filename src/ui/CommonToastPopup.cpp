/*
 * Plays the warning sound as the toast enters and closes it from a timed routine.
 */
#include "ui/CommonToastPopup.h"

#include "events/AudioEvent.h"
#include "events/GameEvents.h"

namespace Quorvel {

void CommonToastPopup::OnPopupInStart() {
    Events().Audio.PlayUI.Invoke(EClip::UI_Warning);
}

void CommonToastPopup::Setup() {
    // Setup can run again while a wait is pending; stopping the old routine gives the toast its
    // full time.
    StopRoutine(hideLater);
    hideLater = StartRoutine(HideLater());
}

Engine::Routine CommonToastPopup::HideLater() {
    co_await Engine::Wait::RealSeconds(ShowSeconds);
    Close();
}

}  // namespace Quorvel
