#pragma once
// The fall zone: reports the ball entering, staying in (each physics step)
// and leaving it through ZoneEvent.UpdateFallZoneState.

#include "platform/core/Component.h"

namespace Quorvel {

class FallZoneJudge : public Engine::Component {
public:
    void OnTriggerEnter(Engine::Collider2D& other) override;
    void OnTriggerStay(Engine::Collider2D& other) override;
    void OnTriggerExit(Engine::Collider2D& other) override;
};

}  // namespace Quorvel
