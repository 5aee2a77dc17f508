#pragma once
// Factories for the common tweens. Transform tweens are owned by the
// transform's object (killed when it is destroyed); value tweens are owned by
// the object given to SetOwner, or by nobody (then the caller guarantees that
// what the getter and setter touch outlives the tween). Start values are read
// when the tween starts, after its delay. The default ease is OutQuad; punches
// and shakes default to Linear, their oscillation being the motion itself.

#include <functional>

#include "platform/core/Math.h"
#include "platform/tween/Tween.h"

namespace Quorvel::Engine {

class GameObject;
class Transform;

namespace Tweens {

/// World position.
Tween Move(Transform& target, Vec3 to, float duration);
Tween LocalMove(Transform& target, Vec3 to, float duration);
/// Local scale.
Tween Scale(Transform& target, Vec3 to, float duration);
Tween Scale(Transform& target, float to, float duration);
/// Local Euler angles in degrees, interpolated component-wise (360 turns a full circle).
Tween Rotate(Transform& target, Vec3 eulerTo, float duration);

Tween Float(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
Tween Vector(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 to, float duration);
Tween Color(std::function<Engine::Color()> getter, std::function<void(Engine::Color)> setter, Engine::Color to,
            float duration);
/// An alpha (or any opacity) reached through a getter and setter.
Tween Fade(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);

// Punches swing away from the start value in the direction of `strength` and
// back, `vibrato` half-swings over the duration, decaying to rest exactly at
// the start. Elasticity in [0, 1] scales the swings past the start (0: none).
Tween PunchPosition(Transform& target, Vec3 strength, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween PunchScale(Transform& target, Vec3 strength, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween PunchRotation(Transform& target, Vec3 strength, float duration, int vibrato = 10, float elasticity = 1.0f);

// Shakes jitter around the start value through `vibrato` random points per
// second drawn from the Runtime's generator (so a seed repeats them), decaying
// to rest exactly at the start. Strength is the largest offset per axis.
Tween ShakePosition(Transform& target, float duration, Vec3 strength, int vibrato = 10);
Tween ShakeScale(Transform& target, float duration, Vec3 strength, int vibrato = 10);
Tween ShakeRotation(Transform& target, float duration, Vec3 strength, int vibrato = 10);

/// Kills every live tween owned by `owner`; with complete they jump to their end first.
int KillAll(GameObject& owner, bool complete = false);
/// Jumps every live tween owned by `owner` to its end and runs its OnComplete.
inline int CompleteAll(GameObject& owner) {
    return KillAll(owner, true);
}

}  // namespace Tweens
}  // namespace Quorvel::Engine
