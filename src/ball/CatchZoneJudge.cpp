/*
 * Turns trigger callbacks into zone states. Each handler checks the layer of the collider's own
 * object, drops whatever is not a ball, and broadcasts the matching state through the shared zone
 * event, keeping nothing itself.
 */
#include "ball/CatchZoneJudge.h"

#include "ball/BallLayers.h"
#include "events/GameEvents.h"
#include "events/ZoneEvent.h"

namespace Quorvel {

void CatchZoneJudge::OnTriggerEnter(Engine::Collider2D& other) {
    if (BallLayers::IsBall(other.Owner().Layer())) Events().Zone.UpdateCatchZoneState.Invoke(EZoneState::Enter);
}
void CatchZoneJudge::OnTriggerStay(Engine::Collider2D& other) {
    if (BallLayers::IsBall(other.Owner().Layer())) Events().Zone.UpdateCatchZoneState.Invoke(EZoneState::Stay);
}
void CatchZoneJudge::OnTriggerExit(Engine::Collider2D& other) {
    if (BallLayers::IsBall(other.Owner().Layer())) Events().Zone.UpdateCatchZoneState.Invoke(EZoneState::Exit);
}

}  // namespace Quorvel
