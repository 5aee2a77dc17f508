#pragma once
// The warning shown when a press finds no hyper point: its group blinks on and
// off in real time (so it blinks at full speed inside slow motion), then hides.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/CanvasGroup.h"

namespace Quorvel {

class NoHyperWarningElement final : public Engine::Component {
public:
    /// Seconds of real time each blink step is held.
    static constexpr double StepSeconds = 0.1;

    /// Restarts the blink: alpha 1, 0, 1, 0, 1, each held one step, then 0.
    void Blink();
    bool IsBlinking() const { return blinking.IsRunning(); }
    float Alpha() const;

    void Awake() override;

private:
    Engine::Routine Run();
    void SetAlpha(float alpha);

    Engine::Ref<Engine::CanvasGroup> group;
    Engine::RoutineHandle blinking;
};

}  // namespace Quorvel
