#pragma once
// The game's own tween: a progress `frac` between the origin (0) and the
// destination (1), moved by a per-frame step sequence on scaled time.
// Subclasses turn progress into a look in UpdateTween.
//
// Timing contract: a move toward the destination starts with length
// Duration x (1 - frac) and each frame adds frame time / length, so a tween
// resumed at progress p arrives after Duration x (1 - p)^2 (toward the origin
// Duration x p^2). A Duration under 0.01 s jumps straight to the end, still
// running the ending and the loop rule. When a loop continues from such a
// jump, the next leg starts one frame later, so a zero-length ping-pong
// alternates once per frame instead of recursing.

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/RectTransform.h"

namespace Quorvel {

/// How a UITween continues at its ends: restart, go back and forth, or stop.
enum class LoopType { Loop = 0, PingPong = 1, Once = 2 };

class UITween : public Engine::Component {
public:
    using Callback = std::function<void()>;

    bool PlayOnEnable = false;
    LoopType LoopMode = LoopType::Once;
    bool RestartFromOrigin = false;
    bool TargetIsNotThis = true;
    /// The animated rectangle; this object's own when TargetIsNotThis is false or it is unset.
    Engine::Ref<Engine::RectTransform> Target;
    float Duration = 0.3f;

    float ProgressValue() const { return frac; }
    bool IsUpdating() const { return updating.IsRunning(); }
    /// True when the last motion went toward the origin.
    bool IsReversed() const { return onReverse; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void Play();
    void ToDestination(Callback onEnd = {});
    void ToOrigin(Callback onEnd = {});
    void ToDestinationDirectly(Callback onEnd = {});
    void ToOriginDirectly(Callback onEnd = {});
    void Stop();
    /// Sets the progress (clamped to [0, 1]) without moving or drawing.
    void ForceProgressValue(float value);
    /// Sets the progress (clamped) and shows it.
    void Initialize(float startFraction);

protected:
    virtual void UpdateTween(float /*progress*/) {}
    virtual void OnDestination() {}
    virtual void OnOrigin() {}

    /// The transform the tween moves: Target's object, else this object.
    Engine::Transform& TargetTransform() const;

    bool initialized = false;
    float frac = 0.0f;
    Engine::RoutineHandle updating;
    bool onReverse = false;

private:
    Engine::Routine Step(int direction, float length, Callback onEnd);
    Engine::Routine NextFrameThen(bool toDestination);
    void LoopAtDestination(bool deferred);
    void LoopAtOrigin(bool deferred);
    void StartMove(bool toDestination, bool deferred);
};

}  // namespace Quorvel
