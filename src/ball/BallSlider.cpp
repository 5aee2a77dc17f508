/*
 * Turns left and right requests into a queue of lane steps that one routine plays in order, moving
 * the object sideways along a curve. MoveLeft and MoveRight test the last finished lane, so
 * requests made during a slide are tested again when Slide takes them from the queue.
 */
#include "ball/BallSlider.h"

#include "events/AudioEvent.h"
#include "events/GameEvents.h"
#include "framework/RoutineStop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace Quorvel {

void BallSlider::Awake() {
    if (!Ball) Ball = Engine::Ref<Engine::GameObject>(&Owner());
}

Engine::Transform& BallSlider::Moved() const {
    Engine::GameObject* ball = Ball.Get();
    return ball ? ball->GetTransform() : GetTransform();
}

// Stops the routine first so it can't write an old position over the centre. StopSliding alone
// keeps lane and the queued moves as they are.
void BallSlider::ResetToCenter() {
    StopSliding();
    moves.clear();
    lane = 0;
    Moved().SetLocalPosition({0.0f, 0.0f, 0.0f});
    Moved().Owner().SetActive(true);
    allowInput = true;
}

void BallSlider::MoveLeft() {
    if (allowInput && (lane == 0 || lane == 1)) Queue(-1);
}

void BallSlider::MoveRight() {
    if (allowInput && (lane == -1 || lane == 0)) Queue(+1);
}

void BallSlider::StopSliding() {
    RoutineStop::Stop(*this, sliding);
    isSliding = false;
}

void BallSlider::Queue(int move) {
    moves.push_back(move);
    if (!sliding.IsRunning()) sliding = StartRoutine(Slide());
}

Engine::Routine BallSlider::Slide() {
    isSliding = true;
    while (!moves.empty()) {
        dir = moves.front();
        moves.pop_front();
        // Two left requests at lane 0 are both queued; once the first ends at -1, the second is
        // dropped here.
        if ((dir < 0 && lane <= -1) || (dir > 0 && lane >= 1)) continue;
        start = lane;
        end = lane + dir;
        Events().Audio.Play.Invoke(EClip::SFX_Bonus_BallMove);
        for (frac = 0.0f; frac < 1.0f; frac += Engine::Time::DeltaTime() / Duration) {
            const float x = Engine::Mathf::LerpUnclamped(start * LaneWidth, end * LaneWidth, SlideCurve.Evaluate(frac));
            Moved().SetLocalPosition({x, 0.0f, 0.0f});
            co_await Engine::Wait::NextFrame();
        }
        // The loop ends before the curve is read at 1, so the exact lane position is set here.
        Moved().SetLocalPosition({end * LaneWidth, 0.0f, 0.0f});
        lane = end;
    }
    isSliding = false;
    sliding.Reset();
}

}  // namespace Quorvel
