/*
 * Supplies the fallback behaviour of the control seams and registers them in the game state.
 * DeclareControlSeams must run before the three accessors are used, since they look the seams up
 * in the current state on every call.
 */
#include "controls/ControlSeams.h"

#include <memory>

#include "ball/ForceBalanceData.h"
#include "content/Library.h"
#include "controls/ControlledBallState.h"
#include "hyper/HyperCounterController.h"
#include "state/GameState.h"

namespace Quorvel {

bool IControlsRun::HasHyperShot() {
    const HyperCounterController* gauge = HyperCounterController::Instance();
    // Without a gauge there is no hyper shot to spend.
    return gauge && gauge->HyperCount() > 0;
}

void IControlsRun::RefillHyper() {
    if (HyperCounterController* gauge = HyperCounterController::Instance()) gauge->ReFill();
}

float IControlsFeel::HyperVelocity() {
    // Without a loaded force table, the default of a fresh ForceBalanceData is used, so a velocity
    // is available either way.
    return Library::Has<ForceBalanceData>() ? Library::Force().HyperVelocity : ForceBalanceData{}.HyperVelocity;
}

void DeclareControlSeams(GameState& state) {
    state.Install<ControlledBallState>();
    state.Seams.Declare("IControlsRun", std::make_unique<IControlsRun>());
    state.Seams.Declare("IControlsFeel", std::make_unique<IControlsFeel>());
    state.Seams.Declare("ICannonControl", std::make_unique<ICannonControl>());
}

IControlsRun& ControlsRun() {
    return GameState::Current().Seams.Get<IControlsRun>();
}
IControlsFeel& ControlsFeel() {
    return GameState::Current().Seams.Get<IControlsFeel>();
}
ICannonControl& CannonControl() {
    return GameState::Current().Seams.Get<ICannonControl>();
}

}  // namespace Quorvel
