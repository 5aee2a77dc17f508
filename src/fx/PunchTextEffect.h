#pragma once
// The "punch" of the stage-clear, combo and countdown texts: the base element
// pops from a small scale and fades in, holds, then shrinks and fades out,
// while a ghost copy appears a little later, grows large and fades. Four
// sequences run at once, all on unscaled time so the punch keeps its pace
// while the game is slowed. Playing again restarts from the small scale.

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/ui/Graphic.h"

namespace Quorvel {

class PunchTextEffect : public Engine::Component {
public:
    float EnlargeDuration = 0.1f;
    float Delay = 0.4f;
    float HideDuration = 0.5f;
    Engine::AnimationCurve InCurve{{0.0f, 0.0f}, {1.0f, 1.0f, 1.4f, 0.0f}};
    float FromScale = 0.2f;
    float HideScale = 0.0f;
    float FromAlpha = 0.4f;
    float MainAlpha = 0.7f;
    float HideAlpha = 0.0f;
    float GhostDelay = 0.1f;
    float GhostDuration = 0.7f;
    float GhostEndScale = 3.0f;
    float GhostAlpha = 0.4f;

    /// The element that pops, and its ghost copy.
    Engine::Ref<Engine::Graphic> Base;
    Engine::Ref<Engine::Graphic> Ghost;

    /// Activates the effect and (re)starts the punch.
    void Play();
    /// True while any of the four sequences runs.
    bool IsPlaying() const;

protected:
    /// Clear and combo texts switch their whole object off when the punch ends.
    virtual bool DeactivateWhenDone() const { return true; }
    void StopSequences();
    static void SetScale(const Engine::Ref<Engine::Graphic>& g, float scale);
    static void SetAlpha(const Engine::Ref<Engine::Graphic>& g, float alpha);
    void SetShown(const Engine::Ref<Engine::Graphic>& g, bool shown);

private:
    static Engine::Routine Over(float duration, std::function<void(float)> apply);
    Engine::Routine BaseScale();
    Engine::Routine BaseOpacity();
    Engine::Routine GhostScale();
    Engine::Routine GhostOpacity();

    Engine::RoutineHandle sequences[4];
};

}  // namespace Quorvel
