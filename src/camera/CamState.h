#pragma once
// What Cam keeps for the life of the Runtime (ResetPosition, CurrentSnapshot): a part of the GameState,
// installed with its layer's parts and read through Cam::State().

#include "camera/BallFollower.h"
#include "camera/CameraShaker.h"
#include "camera/CameraStartEnabler.h"
#include "camera/SmoothCamera.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"
#include "platform/render/Camera.h"
#include "state/GamePart.h"
#include "types/ECameraSnapshot.h"

#include <vector>

namespace Quorvel {

struct CamState : GamePart {
    Engine::Vec3 ResetPosition;
    ECameraSnapshot CurrentSnapshot = ECameraSnapshot::Nothing;
};

}  // namespace Quorvel
