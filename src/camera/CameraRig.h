#pragma once
// Builds the play camera rig and returns its root (with Cam):
//
//   CameraRig (Cam)
//     BallFollower (BallFollower)          follows the ball vertically within limits
//     SmoothCamera (SmoothCamera)          chases the follower, critically damped
//       Shaker (CameraShaker)              shake offsets
//         MainCamera (Camera, CameraStartEnabler, on in Game, Hyper and Bonus)
//
// Call Cam::SetSnapshot to switch screens and BallFollower::SetMaxYByStageHeight
// at every stage build.

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

namespace Quorvel {

Engine::GameObject& BuildCameraRig(Engine::Scene& scene, Engine::Transform* parent);

}  // namespace Quorvel
