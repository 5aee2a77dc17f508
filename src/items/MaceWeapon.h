#pragma once
// The mace that follows the ball: a child of the ball whose anchor turns
// round the ball while the mace head turns on itself, both a fixed number of
// degrees per frame scaled by the time scale. A spin lasts its duration in
// unscaled time; a hit while it spins does not extend it.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quorvel::Engine {
class GameObject;
}  // namespace Quorvel::Engine

namespace Quorvel {

class MaceWeapon : public Engine::Component {
public:
    /// The mace head (with its collider), a child of the anchor.
    Engine::Ref<Engine::GameObject> Mace;
    float AnchorDegree = 6.0f;
    float MaceDegree = 6.0f;

    /// Starts a spin of `duration` seconds unless one is running.
    void Setup(float duration);
    bool IsRunning() const { return run; }
    float RemainingTime() const { return remaining; }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnDisable() override;

private:
    void HideTemporary();
    void ShowTemporary();
    void SetMaceShown(bool shown);

    bool run = false;
    float remaining = 0.0f;
};

}  // namespace Quorvel
