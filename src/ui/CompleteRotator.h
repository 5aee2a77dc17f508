#pragma once
// Slowly turns a "complete" badge: 45 degrees per second about z.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace Quorvel {

class CompleteRotator final : public Engine::Component {
public:
    static constexpr float DegreesPerSecond = 45.0f;

    void Update() override { GetTransform().Rotate(DegreesPerSecond * Engine::Time::DeltaTime()); }
};

}  // namespace Quorvel
