#pragma once
// The pause popup of a run: while it is open the stage timer and the game time
// stand still. Resume closes it; home abandons the run and goes to the lobby.
// Both presses are game actions: a replay records them and plays them back.

#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "replay/IReplayReceiver.h"
#include "ui/PopupParent.h"

namespace Quorvel {

class PausePopup : public PopupParent, public IReplayReceiver {
public:
    Engine::Ref<Engine::Button> ResumeButton;
    Engine::Ref<Engine::Button> HomeButton;

    PausePopup() { DestroyOnHide = true; }
    /// The play controller handles the back key during a run.
    bool ClosesOnBackKey() const override { return false; }
    void OnPopupInStart() override;
    /// During a replay's playback: the recorded presses of its buttons.
    bool TakesReplayInput(const ReplayInput& input) const override;
    void TakeReplayInput(const ReplayInput& input) override;

protected:
    void Initialize() override;
    void Setup() override;
    void OnHidden() override;

private:
    void OnClickResume();
    void OnClickHome();
    void Resume() { Close(); }
    void Home();
};

}  // namespace Quorvel
