#pragma once
// A padlock picture that can spring open: the hook rises out of the body, the
// closed lock gives way to an open one, which then fades out. Used on locked
// chapter buttons and on the ball-skin board.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Quorvel {

class PadlockElement : public Engine::Component {
public:
    static constexpr Engine::Vec2 HookClosedPosition{0.0f, -70.0f};
    static constexpr float HookRiseSeconds = 0.4f;
    static constexpr float OpenedHoldSeconds = 0.2f;
    static constexpr float OpenedFadeSeconds = 0.4f;

    Engine::Ref<Engine::GameObject> Body;
    Engine::Ref<Engine::RectTransform> Hook;
    Engine::Ref<Engine::Image> Opened;
    /// Progress of the hook's rise over its 0.4 s (0 closed, 1 open); may overshoot.
    Engine::AnimationCurve OpenCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

    /// The closed look: body and hook shown, the open lock hidden, the hook down.
    void Close();
    /// Closes, then plays the opening (sound, hook rise, open lock fading out).
    void Open();
    bool IsOpening() const { return opening.IsRunning(); }

    void OnDisable() override;

private:
    Engine::Routine Opening();
    Engine::RoutineHandle opening;
};

}  // namespace Quorvel
