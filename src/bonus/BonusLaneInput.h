#pragma once
// The player's lane control in the bonus game. On a touch screen a tap on the
// left or right half moves one lane that way and a sideways swipe moves one
// lane per SwipeDistance travelled; on a desktop the arrow keys (and A / D)
// do the same. It sits on a transparent full-screen graphic of the bonus
// view; the slider decides which moves are allowed.

#include <cstdint>

#include "ball/BallSlider.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerHandler.h"
#include "replay/IReplayReceiver.h"

namespace Quorvel {

class BonusLaneInput final : public Engine::Component, public Engine::PointerHandler, public IReplayReceiver {
public:
    /// Canvas units of sideways travel that make one swipe step.
    float SwipeDistance = 90.0f;
    Engine::Ref<BallSlider> Slider;

    std::uint32_t HandledPointerEvents() const override {
        return Engine::PointerDownEvent | Engine::PointerUpEvent | Engine::BeginDragEvent | Engine::DragEvent |
               Engine::EndDragEvent | Engine::InitializePotentialDragEvent;
    }
    void OnPointerDown(const Engine::PointerEventData& e) override;
    void OnPointerUp(const Engine::PointerEventData& e) override;
    void OnDrag(const Engine::PointerEventData& e) override;

    void Awake() override;
    void Update() override;

    /// Playback: the taps and swipes of the recorded run, at the frame's input.
    bool TakesReplayInput(const ReplayInput& input) const override;
    void TakeReplayInput(const ReplayInput& input) override;

private:
    static std::uint8_t LaneChannel(int direction, bool fromPointer);
    /// A player's move: recorded, and ignored during playback.
    void Move(int direction, bool fromPointer);
    /// Moves the slider one lane.
    void Step(int direction);
    float anchorX = 0.0f;
    bool swiped = false;
};

}  // namespace Quorvel
