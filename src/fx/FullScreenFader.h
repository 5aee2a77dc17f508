#pragma once
// A canvas group over the whole screen that fades the view out to black and
// back in. Fades step every 1/60 s of real time, so a fade keeps its length
// however the game's time is scaled: a 0.3 s fade is 18 steps. The fader is
// switched off when first run and after every fade-in.

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/CanvasGroup.h"

namespace Quorvel {

class FullScreenFader final : public Engine::Component {
public:
    using Callback = std::function<void()>;
    static constexpr float StepSeconds = 1.0f / 60.0f;

    /// The covering group; the one on this object when unset.
    Engine::Ref<Engine::CanvasGroup> Group;

    void Awake() override;
    void Start() override;

    /// Covers the screen (alpha 0 to 1), then runs `next`.
    void FadeOut(float duration, Callback next = {});
    /// Uncovers the screen (alpha 1 to 0), then runs `next` and switches off.
    void FadeIn(float duration, Callback next = {});
    bool IsFading() const { return fading.IsRunning(); }
    /// Steps taken by the current or last fade.
    int Steps() const { return steps; }

private:
    Engine::Routine Morph(float from, float to, float duration, Callback next, bool deactivate);
    void Begin();
    Engine::RoutineHandle fading;
    int steps = 0;
};

}  // namespace Quorvel
