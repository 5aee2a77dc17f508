/*
 * Gives static access to the camera rig through the single Cam instance; the getters return null
 * while there is none. Awake computes the rest position from the screen size, and Start then moves
 * the rig there. That position and the current snapshot live in CamState, apart from the instance.
 */
#include "camera/Cam.h"

#include "camera/CamState.h"
#include "platform/core/Runtime.h"
#include "state/GameState.h"

namespace Quorvel {

namespace {
constexpr float DesignRatio = 2960.0f / 1440.0f;
}  // namespace

Engine::Camera* Cam::Main() {
    return HasInstance() ? Instance()->MainCamera.Get() : nullptr;
}
Engine::Camera* Cam::UI() {
    return HasInstance() ? Instance()->UICamera.Get() : nullptr;
}
BallFollower* Cam::Follower() {
    return HasInstance() ? Instance()->BallFollower_.Get() : nullptr;
}
SmoothCamera* Cam::Damp() {
    return HasInstance() ? Instance()->SmoothCamera_.Get() : nullptr;
}
Engine::GameObject* Cam::Fader() {
    return HasInstance() ? Instance()->ScreenFader.Get() : nullptr;
}
CameraShaker* Cam::Shaker() {
    return HasInstance() ? Instance()->CamShaker.Get() : nullptr;
}

Engine::Vec3 Cam::ComputeResetPosition(Engine::Vec2 screen) {
    if (screen.x <= 0.0f || screen.y <= 0.0f) return {};
    const float ratio = screen.y / screen.x;
    if (ratio < DesignRatio) return {};
    // At the design ratio this gives 0; a 1440 x 3200 screen gives 3200 / 200 - 14.8 = 1.2,
    // raising the view by that much.
    return {0.0f, ratio / DesignRatio * 2960.0f / 200.0f - 14.8f, 0.0f};
}

void Cam::SetSnapshot(ECameraSnapshot snapshot) {
    if (Cam* cam = Instance()) {
        for (const auto& ref : cam->Cameras) {
            if (CameraStartEnabler* enabler = ref.Get()) enabler->Apply(snapshot);
        }
    }
    // Recorded even when no rig exists to apply it to.
    State().CurrentSnapshot = snapshot;
}

void Cam::ResetRig() {
    // The follower moves first, because the smoothing stage snaps onto it.
    if (BallFollower* follower = Follower()) follower->GetTransform().SetPosition(State().ResetPosition);
    if (SmoothCamera* damp = Damp()) damp->Snap();
}

void Cam::Awake() {
    // A second Cam stops here and leaves the shared state untouched.
    if (!ClaimInstance(this)) return;
    Engine::Runtime& rt = Engine::Runtime::Current();
    State().ResetPosition =
        ComputeResetPosition({static_cast<float>(rt.ScreenWidth()), static_cast<float>(rt.ScreenHeight())});
}

void Cam::Start() {
    if (Instance() != this) return;
    ResetRig();
}

CamState& Cam::State() {
    return CurrentPart<CamState>();
}

}  // namespace Quorvel
