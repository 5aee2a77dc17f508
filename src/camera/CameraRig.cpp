#include "camera/CameraRig.h"

#include "camera/Cam.h"
#include "camera/CameraRescaler.h"

namespace Quorvel {

Engine::GameObject& BuildCameraRig(Engine::Scene& scene, Engine::Transform* parent) {
    Engine::GameObject& root = scene.CreateObject("CameraRig", parent);
    Engine::GameObject& followerObject = scene.CreateObject("BallFollower", &root.GetTransform());
    auto& follower = followerObject.AddComponent<BallFollower>();
    Engine::GameObject& smoothObject = scene.CreateObject("SmoothCamera", &root.GetTransform());
    auto& smooth = smoothObject.AddComponent<SmoothCamera>();
    smooth.Target = Engine::Ref<Engine::GameObject>(&followerObject);
    smoothObject.GetTransform().SetLocalPosition(smooth.offset);
    Engine::GameObject& shakerObject = scene.CreateObject("Shaker", &smoothObject.GetTransform());
    auto& shaker = shakerObject.AddComponent<CameraShaker>();
    Engine::GameObject& cameraObject = scene.CreateObject("MainCamera", &shakerObject.GetTransform());
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    // The playfield is as wide as the reference screen shows it: a taller phone sees more of the table above
    // (the reset position keeps the bottom edge put) instead of losing its sides, a wider one is pillarboxed.
    auto& rescaler = cameraObject.AddComponent<CameraRescaler>();
    rescaler.FixedRatio = {1440.0f, 2960.0f};
    rescaler.ApplyWhenHeightOver = false;
    auto& enabler = cameraObject.AddComponent<CameraStartEnabler>();
    enabler.EnableOnStart = true;
    enabler.EnableSnapshot = ECameraSnapshot::Game | ECameraSnapshot::Hyper | ECameraSnapshot::Bonus;

    auto& cam = root.AddComponent<Cam>();
    cam.MainCamera = Engine::Ref<Engine::Camera>(&camera);
    cam.Cameras = {Engine::Ref<CameraStartEnabler>(&enabler)};
    cam.BallFollower_ = Engine::Ref<BallFollower>(&follower);
    cam.SmoothCamera_ = Engine::Ref<SmoothCamera>(&smooth);
    cam.CamShaker = Engine::Ref<CameraShaker>(&shaker);
    return root;
}

}  // namespace Quorvel
