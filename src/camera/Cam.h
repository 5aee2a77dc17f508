#pragma once
// The single access point to the camera rig: the main and UI cameras, the
// follower, the smoothing stage, the shaker and the screen fader, plus the
// snapshots that switch the listed cameras for each game screen.
//
// ResetPosition is where the follower rests: the origin on screens up to the
// design ratio (2960 / 1440); on taller screens the view grows upwards and its
// bottom edge stays where it was.

#include <vector>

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
#include "types/ECameraSnapshot.h"

namespace Quorvel {

struct CamState;

class Cam final : public Engine::Component, public Engine::SingleInstance<Cam> {
public:
    Engine::Ref<Engine::Camera> MainCamera;
    Engine::Ref<Engine::Camera> UICamera;
    std::vector<Engine::Ref<CameraStartEnabler>> Cameras;
    Engine::Ref<BallFollower> BallFollower_;
    Engine::Ref<SmoothCamera> SmoothCamera_;
    /// The full-screen fader object (owned by the UI effects).
    Engine::Ref<Engine::GameObject> ScreenFader;
    Engine::Ref<CameraShaker> CamShaker;

    /// What this class keeps for the life of the Runtime: a part of the GameState.
    static CamState& State();

    static Engine::Camera* Main();
    static Engine::Camera* UI();
    static BallFollower* Follower();
    static SmoothCamera* Damp();
    static Engine::GameObject* Fader();
    static CameraShaker* Shaker();

    /// The follower's rest position for a screen of this size.
    static Engine::Vec3 ComputeResetPosition(Engine::Vec2 screenSize);
    /// Enables every listed camera whose snapshots contain `snapshot`, disables the others.
    static void SetSnapshot(ECameraSnapshot snapshot);
    /// Puts the follower at ResetPosition and the smoothing stage onto it (run set-up, stage preparation).
    static void ResetRig();

    void Awake() override;
    void Start() override;
};

}  // namespace Quorvel
