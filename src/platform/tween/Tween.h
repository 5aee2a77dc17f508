#pragma once
// Tween: a value handle to a tween run by the TweenSystem. Handles are cheap to
// copy and read dead (IsAlive false, every call a no-op) once the tween has
// completed, been killed, or lost its owner object. Setters return the handle
// so calls chain:
//   Tweens::Scale(t, {2, 2, 1}, 0.3f).SetEase(Ease::OutBack).OnComplete([] { ... });
// Settings made after the tween has started take effect from the next frame.

#include <cstdint>
#include <functional>

#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"

namespace Quorvel::Engine {

class GameObject;
struct TweenCore;

class Tween {
public:
    Tween() = default;
    explicit Tween(std::uint64_t id) : id(id) {}

    Tween& SetEase(Ease ease);
    /// Replaces the ease: the curve maps normalised time to progress.
    Tween& SetCurve(AnimationCurve curve);
    /// Seconds before the tween starts; its start values are read when it does.
    Tween& SetDelay(float seconds);
    /// count -1 loops forever; 0 and 1 both mean a single run.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    /// True: advances in real (unscaled) time; false (default): game time.
    Tween& SetUnscaled(bool unscaled);
    /// Ties the tween to an object: it is killed when the object is destroyed.
    Tween& SetOwner(GameObject& owner);
    Tween& OnComplete(std::function<void()> fn);
    /// Called after every frame in which the tween applied a value.
    Tween& OnUpdate(std::function<void()> fn);

    /// Stops the tween; with complete, it first jumps to its end and runs OnComplete.
    void Kill(bool complete = false);
    /// Jumps to the end (the end of the current loop when looping forever), runs OnComplete.
    void Complete();
    void Pause();
    void Play();

    bool IsAlive() const;
    /// Alive and not paused (a tween waiting out its delay is playing).
    bool IsPlaying() const;
    /// Share of the whole run done, in [0, 1] (of the current loop when looping forever).
    float Progress() const;
    /// Moves to progress p (same scale as Progress) and applies the value now.
    void Goto(float p);

    std::uint64_t Id() const { return id; }
    bool operator==(const Tween&) const = default;

private:
    TweenCore* Resolve() const;
    std::uint64_t id = 0;
};

}  // namespace Quorvel::Engine
