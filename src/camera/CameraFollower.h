#pragma once
// Keeps an object (a background, a second camera) on the main camera's x and y
// after each frame, at z = 0.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"

namespace Quorvel {

class CameraFollower final : public Engine::Component {
public:
    /// The followed camera; the rig's main camera when first run, if unset.
    Engine::Ref<Engine::Camera> TargetCamera;

    void Start() override;
    void LateUpdate() override;
};

}  // namespace Quorvel
