/*
 * Answers the start event by showing the sign for a while, then sends the end event. An inactive
 * object skips the sign and sends the end event directly.
 */
#include "play/GameOverController.h"

#include "events/GameEvents.h"
#include "events/NodeEvent.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace Quorvel {

void GameOverController::Awake() {
    if (Engine::GameObject* sign = GameOverSign.Get()) sign->SetActive(false);
    Events().Node.OnStartGameOverSign.AddListener(this, &GameOverController::OnStartGameOverSign);
}

void GameOverController::OnDestroy() {
    Events().Node.OnStartGameOverSign.RemoveListener(this, &GameOverController::OnStartGameOverSign);
}

void GameOverController::OnStartGameOverSign() {
    // A second start event during the sign restarts its time, and the stopped routine sends no end
    // event of its own.
    StopRoutine(showing);
    if (!Owner().ActiveInHierarchy()) {
        // The results must still follow when the sign cannot be shown.
        Engine::Log::Warning("GameOver", "The game-over sign is hidden; the results follow at once.");
        Events().Node.OnEndGameOverSign.Invoke();
        return;
    }
    showing = StartRoutine(ShowSign());
}

Engine::Routine GameOverController::ShowSign() {
    if (Engine::GameObject* sign = GameOverSign.Get()) sign->SetActive(true);
    co_await Engine::Wait::RealSeconds(SignSeconds);
    // The reference is looked up again because the sign may have gone during the wait.
    if (Engine::GameObject* sign = GameOverSign.Get()) sign->SetActive(false);
    // Cleared before the event, so a listener that starts the sign again keeps its new handle.
    showing.Reset();
    Events().Node.OnEndGameOverSign.Invoke();
}

}  // namespace Quorvel
