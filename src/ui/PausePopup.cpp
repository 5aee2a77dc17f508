#include "ui/PausePopup.h"

#include "events/AudioEvent.h"
#include "events/GameEvents.h"
#include "events/NodeEvent.h"
#include "events/TimerEvent.h"
#include "events/UIFlowMessage.h"
#include "framework/TimeScaleManager.h"
#include "play/PlayManager.h"
#include "play/PlayManagerState.h"
#include "replay/ReplayTape.h"

namespace Quorvel {

void PausePopup::Initialize() {
    ReplayTape::AddReceiver(*this);
    if (Engine::Button* b = ResumeButton.Get()) {
        b->OnClick.RemoveListener(this, &PausePopup::OnClickResume);
        b->OnClick.AddListener(this, &PausePopup::OnClickResume);
    }
    if (Engine::Button* b = HomeButton.Get()) {
        b->OnClick.RemoveListener(this, &PausePopup::OnClickHome);
        b->OnClick.AddListener(this, &PausePopup::OnClickHome);
    }
}

namespace {
/// The run controller's paused mark, while there is a run.
void MarkRunPaused(bool paused) {
    if (PlayManager::HasInstance()) PlayManager::State().OnPause = paused;
}
}  // namespace

void PausePopup::Setup() {
    Events().Timer.PauseTimer.Invoke();
    TimeScaleManager::PauseGame();
    MarkRunPaused(true);
}

void PausePopup::OnPopupInStart() {
    Events().Audio.PlayUI.Invoke(EClip::UI_PauseGame);
}

void PausePopup::OnHidden() {
    // The stage clock resumes only when the run had started it.
    if (PlayManager::HasInstance() && PlayManager::State().TimeCalculating) Events().Timer.ResumeTimer.Invoke();
    TimeScaleManager::ResumeGame();
    MarkRunPaused(false);
}

bool PausePopup::TakesReplayInput(const ReplayInput& in) const {
    return (in.Action == EReplayAction::Resume || in.Action == EReplayAction::Home) && IsActiveAndEnabled();
}

void PausePopup::TakeReplayInput(const ReplayInput& in) {
    if (in.Action == EReplayAction::Resume)
        Resume();
    else
        Home();
}

void PausePopup::OnClickResume() {
    if (ReplayTape::Playing()) return;
    ReplayTape::Record(EReplayAction::Resume);
    Resume();
}

void PausePopup::OnClickHome() {
    if (ReplayTape::Playing()) return;
    ReplayTape::Record(EReplayAction::Home);
    Home();
}

void PausePopup::Home() {
    Close();
    // The run ends where it stands (no payout), and the flow graph takes the player from the field to the lobby.
    Events().Node.OnAbandon.Invoke();
    SendUIFlowMessage(UIFlowMessage::ForceToLobby);
}

}  // namespace Quorvel
