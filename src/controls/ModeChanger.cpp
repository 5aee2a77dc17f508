/*
 * Requests the zone's mode on ball contact, tracking mode events to know what is current.
 */
#include "controls/ModeChanger.h"

#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "types/ELayer.h"

namespace Quorvel {

void ModeChanger::Awake() {
    Events().QV.SetControlMode.AddListener(this, &ModeChanger::OnSetControlMode);
}

void ModeChanger::Judge(Engine::Collider2D& other) {
    if (other.Owner().Layer() != LayerIndex(ELayer::Ball)) return;
    // Stay contacts keep calling this, so the tracked mode is what stops repeated requests.
    if (controlMode == EControlMode::Cannon || controlMode == TargetMode) return;
    controlMode = TargetMode;
    Events().QV.SetControlMode.Invoke(TargetMode);
}

}  // namespace Quorvel
