#pragma once
// Spins its object about the view axis each physics step,
// RotationPerSecond turns per second (clockwise turns negative).

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace Quorvel {

class AutoSpinner final : public Engine::Component {
public:
    float RotationPerSecond = 1.0f;
    bool Clockwise = false;
    bool PlayOnEnable = true;

    void OnEnable() override { spinning = PlayOnEnable; }
    void Play() { spinning = true; }
    void Stop() { spinning = false; }
    bool IsSpinning() const { return spinning; }

    void FixedUpdate() override {
        if (!spinning) return;
        const float degrees = RotationPerSecond * 360.0f * Engine::Time::FixedDeltaTime();
        GetTransform().Rotate(Clockwise ? -degrees : degrees);
    }

private:
    bool spinning = false;
};

}  // namespace Quorvel
