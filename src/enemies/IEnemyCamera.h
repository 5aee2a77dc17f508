#pragma once
// What the stage warp asks of the camera rig. The play field installs it when
// it is built; this base is the answer without a camera rig.

namespace Quorvel {

class IEnemyCamera {
public:
    virtual ~IEnemyCamera() = default;
    /// The camera follower's clamped height for the current camera position (the warp's centre).
    virtual float CameraFollowHeight() { return 0.0f; }
    /// Starts or stops the camera following the main ball.
    virtual void SetCameraFollow(bool /*follow*/) {}
    /// Switches the camera to a named snapshot ("CutScene", "Game").
    virtual void CameraSnapshot(const char* /*snapshot*/) {}
};

}  // namespace Quorvel
