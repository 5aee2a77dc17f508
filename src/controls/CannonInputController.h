#pragma once
// The controller of mode Cannon: the ball sits in a cannon and a press on the
// cannon input area fires it. The cannon announces itself with
// QVEvent.SetTargetCannon.

#include "controls/InputControllerParent.h"
#include "events/EventTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Quorvel {

struct CannonInputControllerState;

class CannonInputController final : public InputControllerParent {
public:
    CannonInputController() { ControlMode = EControlMode::Cannon; }

    /// Touch area (an object with a TouchInputPad) shown while this mode is current.
    Engine::Ref<Engine::GameObject> CannonInputArea;
    /// What this class keeps for the life of the Runtime: a part of the GameState.
    static CannonInputControllerState& State();

    void Awake() override;
    void Initialize() override;
    void OnModeIn() override;
    void OnModeOut() override;

    /// Fires the held cannon.
    void Fire();

private:
    void SetTargetCannon(Engine::Ref<CannonGimmick> cannon);
};

}  // namespace Quorvel
