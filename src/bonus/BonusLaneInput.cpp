/*
 * Turns drags, taps and key presses into single-lane steps, which all go through Move. A press
 * sets the anchor and clears the swipe flag that the drag and release after it depend on.
 */
#include "bonus/BonusLaneInput.h"

#include <cmath>

#include "platform/core/Runtime.h"
#include "platform/input/InputSystem.h"

namespace Quorvel {

void BonusLaneInput::Move(int direction) {
    BallSlider* slider = Slider.Get();
    if (!slider || !IsActiveAndEnabled()) return;
    if (direction < 0)
        slider->MoveLeft();
    else
        slider->MoveRight();
}

void BonusLaneInput::OnPointerDown(const Engine::PointerEventData& e) {
    anchorX = e.canvasPosition.x;
    swiped = false;
}

void BonusLaneInput::OnDrag(const Engine::PointerEventData& e) {
    const float travel = e.canvasPosition.x - anchorX;
    if (std::fabs(travel) < SwipeDistance) return;
    Move(travel < 0.0f ? -1 : 1);
    // The next step is measured from here, so one drag event gives at most one step, however far
    // it travelled.
    anchorX = e.canvasPosition.x;
    swiped = true;
}

void BonusLaneInput::OnPointerUp(const Engine::PointerEventData& e) {
    // A release that ends a swipe must not also count as a tap, or the ball would move an extra
    // lane.
    if (swiped) return;
    const Engine::Runtime* runtime = Engine::Runtime::CurrentOrNull();
    const float middle = runtime ? static_cast<float>(runtime->ScreenWidth()) * 0.5f : 0.0f;
    Move(e.position.x < middle ? -1 : 1);
}

void BonusLaneInput::Update() {
    Engine::Runtime* runtime = Engine::Runtime::CurrentOrNull();
    const Engine::InputSystem* input = runtime ? Engine::InputSystem::Of(*runtime) : nullptr;
    if (!input) return;
    if (input->GetKeyDown(Engine::Key::Left) || input->GetKeyDown(Engine::Key::A)) Move(-1);
    if (input->GetKeyDown(Engine::Key::Right) || input->GetKeyDown(Engine::Key::D)) Move(1);
}

}  // namespace Quorvel
