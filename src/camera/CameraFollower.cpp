/*
 * Copies the camera's x and y in LateUpdate, once the frame's Update calls are done; without a
 * camera the object stays put.
 */
#include "camera/CameraFollower.h"

#include "camera/Cam.h"
#include "platform/core/GameObject.h"

namespace Quorvel {

void CameraFollower::Start() {
    if (!TargetCamera.Get()) TargetCamera = Engine::Ref<Engine::Camera>(Cam::Main());
}

void CameraFollower::LateUpdate() {
    if (const Engine::Camera* cam = TargetCamera.Get()) {
        const Engine::Vec3 p = cam->GetTransform().Position();
        GetTransform().SetPosition({p.x, p.y, 0.0f});
    }
}

}  // namespace Quorvel
