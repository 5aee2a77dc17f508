/*
 * Swings the object's z angle back and forth at a steady speed, starting from level each time it
 * is enabled.
 */
#pragma once
// A "thinking" wobble: turns at Speed degrees per second and reverses past +/-20 degrees.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace Quorvel {

class ThinkEmojiRotator final : public Engine::Component {
public:
    static constexpr float Limit = 20.0f;
    float Speed = 50.0f;

    void OnEnable() override {
        angle = 0.0f;
        direction = 1.0f;
        Apply();
    }
    void Update() override {
        angle += direction * Speed * Engine::Time::DeltaTime();
        // The angle is not clamped, so it passes the limit by up to a frame's step: 0.125 s frames
        // give 18.75, 25, then 18.75 again.
        if (angle > Limit) direction = -1.0f;
        if (angle < -Limit) direction = 1.0f;
        Apply();
    }
    float Angle() const { return angle; }

private:
    void Apply() {
        Engine::Vec3 e = GetTransform().LocalEulerAngles();
        e.z = angle;
        GetTransform().SetLocalEulerAngles(e);
    }
    float angle = 0.0f;
    float direction = 1.0f;
};

}  // namespace Quorvel
