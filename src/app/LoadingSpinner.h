#pragma once
// The loading screen's animated mark: an arc that turns at a steady pace in
// real time (the game's time scale does not apply before the game starts).

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace Quorvel::App {

class LoadingSpinner : public Engine::Component {
public:
    float DegreesPerSecond = -240.0f;

    void Update() override {
        Engine::Transform& t = GetTransform();
        t.SetLocalEulerAngles(t.LocalEulerAngles() +
                              Engine::Vec3{0, 0, DegreesPerSecond * Engine::Time::UnscaledDeltaTime()});
    }
};

}  // namespace Quorvel::App
