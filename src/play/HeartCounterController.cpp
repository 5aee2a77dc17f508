/*
 * Counts down to a charged heart. Setup loads the count and clears the flags, then each decrease
 * event takes one off and redraws the number until zero sets Work. The count belongs to this
 * component, the flags to the GameState.
 */
#include "play/HeartCounterController.h"

#include <algorithm>
#include <string>

#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIGrayscale.h"
#include "play/HeartCounterControllerState.h"
#include "state/GameState.h"

namespace Quorvel {

void HeartCounterController::Awake() {
    Events().QV.DecreaseHeartItemRestCount.AddListener(this, &HeartCounterController::OnDecrease);
}

void HeartCounterController::OnDestroy() {
    Events().QV.DecreaseHeartItemRestCount.RemoveListener(this, &HeartCounterController::OnDecrease);
}

void HeartCounterController::Setup(int counter) {
    // The flags outlive this component, so values from an earlier run would still stand here.
    State().Used = false;
    State().Work = false;
    rest = counter;
    if (Engine::UIGrayscale* icon = Icon.Get()) icon->Factor = 1.0f;
    if (Engine::Text* text = Counter.Get()) text->SetText(std::to_string(rest));
}

void HeartCounterController::OnDecrease() {
    // Once charged, further events are ignored until the next Setup.
    if (State().Work) return;
    // From 3 the count goes 2, 1, 0 and the third event charges the heart. A count set up as 0 is
    // held at 0 and charges on the first event.
    rest = std::max(rest - 1, 0);
    if (Engine::Text* text = Counter.Get()) text->SetText(std::to_string(rest));
    if (rest > 0) return;
    State().Work = true;
    if (Engine::UIGrayscale* icon = Icon.Get()) icon->Factor = 0.0f;
    if (Engine::Text* text = Counter.Get()) text->SetText("");
}

HeartCounterControllerState& HeartCounterController::State() {
    return CurrentPart<HeartCounterControllerState>();
}

}  // namespace Quorvel
