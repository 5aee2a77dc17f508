#pragma once
// Switches off ghost objects (those with a GhostDisabler) and disables the
// attacking objects of weapons that enter its trigger zone.

#include "platform/core/Component.h"

namespace Quorvel {

class GhostObjectDetector : public Engine::Component {
public:
    void OnTriggerEnter(Engine::Collider2D& other) override;
};

}  // namespace Quorvel
