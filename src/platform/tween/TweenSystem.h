#pragma once
// Owns and advances every tween of a Runtime, once per frame after Update
// (OnAfterUpdate), in game time or real time per tween. A tween starts
// advancing in the frame after the one it was created in, so n frames after
// creation it has run n frame deltas. A tween whose owner object has been
// destroyed is killed without running OnComplete.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenCore.h"

namespace Quorvel::Engine {

class Runtime;
class GameObject;

class TweenSystem final : public EngineSystem {
public:
    TweenSystem() = default;
    ~TweenSystem() override;

    static TweenSystem* Of(Runtime& runtime);
    /// The current Runtime's tween system; added to it on first use.
    static TweenSystem& Current();

    /// Takes ownership of a configured tween and returns its handle.
    Tween Add(std::unique_ptr<TweenCore> core);
    /// The live tween with this id, or nullptr (finished, killed, owner gone).
    TweenCore* Find(std::uint64_t id) const;

    void Kill(TweenCore& core, bool complete);
    void Complete(TweenCore& core);
    void Goto(TweenCore& core, float progress);
    float Progress(const TweenCore& core) const;

    /// Kills (or completes) every live tween owned by `owner`; returns how many.
    int KillAll(GameObject& owner, bool complete);
    /// Live tweens, paused ones included.
    int ActiveCount() const;

    void OnAfterUpdate(Runtime& runtime) override;

    /// Motion sizes for the program's presentation choices: punches and shakes made from now on swing
    /// by these shares of their strength (1: as asked; a reduced-motion player gets smaller ones).
    float PunchShare = 1.0f;
    float ShakeShare = 1.0f;

private:
    void Advance(TweenCore& core, float dt);
    /// Applies the pose at `p` seconds after the delay (starting the tween if needed).
    void ApplyAt(TweenCore& core, double p);
    void ApplyPose(TweenCore& core, int loop, float t);
    void Finish(TweenCore& core);

    std::vector<std::unique_ptr<TweenCore>> tweens;  // creation order; dead ones removed after each frame
    std::unordered_map<std::uint64_t, TweenCore*> live;
};

}  // namespace Quorvel::Engine
