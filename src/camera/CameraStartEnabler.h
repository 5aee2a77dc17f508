#pragma once
// Sits on each camera of the rig: says whether the camera starts enabled and
// in which snapshots it is on.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"
#include "types/ECameraSnapshot.h"

namespace Quorvel {

class CameraStartEnabler final : public Engine::Component {
public:
    bool EnableOnStart = true;
    ECameraSnapshot EnableSnapshot = ECameraSnapshot::Nothing;

    Engine::Camera* GetCamera() const { return cam.Get(); }
    /// On exactly when `snapshot` is one of this camera's snapshots.
    void Apply(ECameraSnapshot snapshot) { SetCameraEnabled(HasSnapshot(EnableSnapshot, snapshot)); }

    void Awake() override { cam = Engine::Ref<Engine::Camera>(GetComponent<Engine::Camera>()); }
    void Start() override { SetCameraEnabled(EnableOnStart); }

private:
    void SetCameraEnabled(bool on) {
        if (Engine::Camera* c = cam.Get()) c->SetEnabled(on);
    }

    Engine::Ref<Engine::Camera> cam;
};

}  // namespace Quorvel
