#pragma once
// The controller of mode Start: the ball waits in the catch zone and a drag on
// the input pad launches it. The aim is the drag reversed when the touch layer
// is flipped (pull back to shoot). A downward aim is a miss and keeps the ball
// waiting; a drag that ends where it began launches nothing but starts the
// stage timer.

#include <array>

#include "controls/InputControllerParent.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleEffect.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"

namespace Quorvel {

class HyperArrowRecolor;

class StartInputController final : public InputControllerParent {
public:
    StartInputController() { ControlMode = EControlMode::Start; }

    /// The aiming arrow in the world; it points along its local +x.
    Engine::Ref<Engine::GameObject> DirectionMarker;
    /// The input pad (an object with a TouchInputPad); shown while this mode is current.
    Engine::Ref<Engine::GameObject> TargetInputPadUI;
    Engine::Ref<HyperArrowRecolor> Recolor;
    std::array<Engine::Ref<Engine::ParticleEffect>, 2> ChargeLightningParticle;
    Engine::Ref<Engine::ParticleEffect> ChargeExplosionParticle;
    Engine::Vec3 LightningOffset{0.7f, 0.0f, 0.0f};
    /// UI markers, positioned relative to the reference canvas centre.
    Engine::Ref<Engine::RectTransform> BeginPointMarker;
    Engine::Ref<Engine::RectTransform> DragPointMarker;

    static constexpr float BallGravityScale = 3.0f;

    void Initialize() override;
    void OnModeIn() override;
    void OnModeOut() override;
    void LateUpdate() override;

    // Gesture entry points (pointer positions in window pixels, y down).
    void OnTouchBegin();
    void OnBeginDrag(Engine::Vec2 pointerPixels);
    void OnDragging(Engine::Vec2 pointerPixels);
    void OnEndDrag(Engine::Vec2 pointerPixels);

    bool ShowsDirection() const { return showDirection; }
    Engine::Vec2 ArrowDirection() const { return arrowDir; }

private:
    void ComputeArrow();
    void HideMarkers();
    void SetArrowColor(bool pointsDown);

    bool valid = false;
    bool ending = false;
    bool showDirection = false;
    Engine::Vec2 startPosition;
    Engine::Vec2 endPosition;
    Engine::Vec2 direction;
    Engine::Vec2 arrowDir;
    Engine::Vec2 lastPointer;  // y-up screen pixels of the latest drag event
};

}  // namespace Quorvel
