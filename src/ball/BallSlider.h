#pragma once
// The three-lane slider of the bonus game's ball: lanes -1, 0 and 1 lie at
// local x = lane x 3.2. Moves are queued and played one after another along
// SlideCurve; a move that would leave the lanes is skipped.

#include <deque>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/AnimationCurve.h"

namespace Quorvel::Engine {
class Transform;
}

namespace Quorvel {

class BallSlider : public Engine::Component {
public:
    static constexpr float LaneWidth = 3.2f;

    /// The moved object; this object when not authored.
    Engine::Ref<Engine::GameObject> Ball;
    Engine::AnimationCurve SlideCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float Duration = 0.12f;

    void ResetToCenter();
    void MoveLeft();
    void MoveRight();
    void StopSliding();

    int Lane() const { return lane; }
    bool IsSliding() const { return isSliding; }
    void SetAllowInput(bool allow) { allowInput = allow; }

    void Awake() override;

private:
    void Queue(int move);
    Engine::Routine Slide();
    Engine::Transform& Moved() const;

    int lane = 0;
    std::deque<int> moves;
    Engine::RoutineHandle sliding;
    bool allowInput = true;
    bool isSliding = false;
    float frac = 0.0f;
    int start = 0;
    int end = 0;
    int dir = 0;
};

}  // namespace Quorvel
