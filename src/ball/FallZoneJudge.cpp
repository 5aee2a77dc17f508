/*
 * Passes a ball's trigger callbacks on as Enter, Stay and Exit states of the fall zone. The layer
 * test on the collider's own object keeps other bodies from raising the event, and no state is
 * held between calls.
 */
#include "ball/FallZoneJudge.h"

#include "ball/BallLayers.h"
#include "events/GameEvents.h"
#include "events/ZoneEvent.h"

namespace Quorvel {

void FallZoneJudge::OnTriggerEnter(Engine::Collider2D& other) {
    if (BallLayers::IsBall(other.Owner().Layer())) Events().Zone.UpdateFallZoneState.Invoke(EZoneState::Enter);
}
void FallZoneJudge::OnTriggerStay(Engine::Collider2D& other) {
    if (BallLayers::IsBall(other.Owner().Layer())) Events().Zone.UpdateFallZoneState.Invoke(EZoneState::Stay);
}
void FallZoneJudge::OnTriggerExit(Engine::Collider2D& other) {
    if (BallLayers::IsBall(other.Owner().Layer())) Events().Zone.UpdateFallZoneState.Invoke(EZoneState::Exit);
}

}  // namespace Quorvel
