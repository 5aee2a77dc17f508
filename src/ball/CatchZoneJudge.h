#pragma once
// The catch zone, where the ball rests above the flippers: reports the ball entering, staying in (each physics step)
// and leaving it through ZoneEvent.UpdateCatchZoneState.

#include "platform/core/Component.h"

namespace Quorvel {

class CatchZoneJudge : public Engine::Component {
public:
    void OnTriggerEnter(Engine::Collider2D& other) override;
    void OnTriggerStay(Engine::Collider2D& other) override;
    void OnTriggerExit(Engine::Collider2D& other) override;
};

}  // namespace Quorvel
