#pragma once
// The state of one running tween, owned by the TweenSystem. Engine-internal:
// game code holds a Tween handle instead. A tween animates normalised time
// through its ease (or curve) and hands the eased value to `apply`; `begin`
// captures the start values when the delay has passed.

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"

namespace Quorvel::Engine {

struct TweenCore {
    std::uint64_t id = 0;
    Ref<GameObject> owner;
    bool hasOwner = false;

    float duration = 0.0f;
    float delay = 0.0f;
    Ease ease = Ease::OutQuad;
    std::optional<AnimationCurve> curve;
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;

    std::function<void()> begin;
    /// eased: the eased time of the current loop; loop: the index used by incremental loops.
    std::function<void(float eased, int loop)> apply;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    double elapsed = 0.0;  // seconds since creation, delay included
    std::uint64_t createdFrame = 0;
    bool started = false;
    bool paused = false;
    bool dead = false;

    bool Infinite() const { return loops < 0; }
    /// Length of all loops after the delay; meaningless when infinite.
    double TotalDuration() const { return static_cast<double>(duration) * loops; }
    bool OwnerLost() const { return hasOwner && !owner; }
};

}  // namespace Quorvel::Engine
