/*
 * Turns taps, swipes and keys into one-lane steps, all of which end in Step. Pointer input goes
 * through Move, which steps, records and ignores live input during playback; keys are polled in
 * Update and pass through the tape there. Recorded moves return through TakeReplayInput.
 */
#include "bonus/BonusLaneInput.h"

#include <cmath>

#include "platform/core/Runtime.h"
#include "platform/input/InputSystem.h"
#include "replay/ReplayTape.h"

namespace Quorvel {

void BonusLaneInput::Awake() {
    ReplayTape::AddReceiver(*this);
}

void BonusLaneInput::Move(int direction, bool fromPointer) {
    // During playback the lanes move by the tape alone; while recording each move is stored.
    if (ReplayTape::Playing() || !IsActiveAndEnabled()) return;
    Step(direction);
    ReplayTape::Record(EReplayAction::BonusLane, LaneChannel(direction, fromPointer));
}

std::uint8_t BonusLaneInput::LaneChannel(int direction, bool fromPointer) {
    // Bit 0 is the direction and bit 1 the source: left key 0, right key 1, left touch 2, right
    // touch 3. TakeReplayInput relies on even meaning left.
    return static_cast<std::uint8_t>((direction < 0 ? 0 : 1) + (fromPointer ? 2 : 0));
}

bool BonusLaneInput::TakesReplayInput(const ReplayInput& input) const {
    return input.Action == EReplayAction::BonusLane && IsActiveAndEnabled();
}

void BonusLaneInput::TakeReplayInput(const ReplayInput& input) {
    Step(input.Channel % 2 == 0 ? -1 : 1);
}

void BonusLaneInput::Step(int direction) {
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
    Move(travel < 0.0f ? -1 : 1, true);
    // Measuring restarts here, so the next step needs another 90 units, in either direction.
    anchorX = e.canvasPosition.x;
    swiped = true;
}

void BonusLaneInput::OnPointerUp(const Engine::PointerEventData& e) {
    // A swipe has already moved the ball; without this its release would count as a tap too.
    if (swiped) return;
    const Engine::Runtime* runtime = Engine::Runtime::CurrentOrNull();
    // On a screen 1080 wide the middle is 540: a tap at 400 goes left, one at 540 goes right.
    const float middle = runtime ? static_cast<float>(runtime->ScreenWidth()) * 0.5f : 0.0f;
    Move(e.position.x < middle ? -1 : 1, true);
}

void BonusLaneInput::Update() {
    Engine::Runtime* runtime = Engine::Runtime::CurrentOrNull();
    const Engine::InputSystem* input = runtime ? Engine::InputSystem::Of(*runtime) : nullptr;
    const bool left = input && (input->GetKeyDown(Engine::Key::Left) || input->GetKeyDown(Engine::Key::A));
    const bool right = input && (input->GetKeyDown(Engine::Key::Right) || input->GetKeyDown(Engine::Key::D));
    if (!IsActiveAndEnabled()) return;
    // The keys pass the replay tape, which stands in for them during playback.
    if (ReplayTape::PassPress(EReplayAction::BonusLane, LaneChannel(-1, false), left)) Step(-1);
    if (ReplayTape::PassPress(EReplayAction::BonusLane, LaneChannel(1, false), right)) Step(1);
}

}  // namespace Quorvel
