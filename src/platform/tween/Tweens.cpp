/*
 * Builds tweens for transforms and for values reached through callbacks, and hands them to the
 * current TweenSystem, which owns and runs them. The public functions choose a getter, a setter
 * and an owner, then go through ValueTween, Punch or Shake. Each of these makes two closures over
 * shared state: begin stores the start value once the delay has passed, and apply computes every
 * pose from that stored start, so errors do not build up from frame to frame.
 */
#include "platform/tween/Tweens.h"

#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/tween/TweenSystem.h"

namespace Quorvel::Engine::Tweens {

namespace {

// Deliberately unclamped: a factor above 1 or below 0 goes past the ends, which overshooting eases
// and incremental loops rely on.
float Mix(float a, float b, float k) {
    return a + (b - a) * k;
}
Vec3 Mix(Vec3 a, Vec3 b, float k) {
    return a + (b - a) * k;
}
Engine::Color Mix(Engine::Color a, Engine::Color b, float k) {
    return {Mix(a.r, b.r, k), Mix(a.g, b.g, k), Mix(a.b, b.b, k), Mix(a.a, b.a, k)};
}

// Negative durations become zero. hasOwner records that an owner was given, because an empty Ref
// alone could not tell a tween without owner from one whose owner was destroyed.
std::unique_ptr<TweenCore> NewCore(float duration, GameObject* owner) {
    auto core = std::make_unique<TweenCore>();
    core->duration = std::max(0.0f, duration);
    if (owner) {
        core->owner = Ref<GameObject>(owner);
        core->hasOwner = true;
    }
    return core;
}

/// From the start value (read at start) to `to`; incremental loops carry on by whole steps.
template <class T>
Tween ValueTween(GameObject* owner, std::function<T()> get, std::function<void(T)> set, T to, float duration) {
    struct State {
        T from{};
        T to{};
    };
    // Shared because begin writes the start value that apply reads, and std::function needs
    // closures that can be copied.
    auto state = std::make_shared<State>();
    state->to = to;
    auto core = NewCore(duration, owner);
    core->begin = [state, get = std::move(get)] { state->from = get(); };
    // The loop index adds whole steps: from 2 to 5, an eased value of 0.5 with loop 1 gives a
    // factor of 1.5 and sets 6.5.
    core->apply = [state, set = std::move(set)](float eased, int loop) {
        set(Mix(state->from, state->to, eased + static_cast<float>(loop)));
    };
    return TweenSystem::Current().Add(std::move(core));
}

using Vec3Get = std::function<Vec3()>;
using Vec3Set = std::function<void(Vec3)>;

/// Offset of a punch at eased time t, as a share of its strength.
float PunchShape(float t, int vibrato, float elasticity) {
    // An overshooting ease set on the handle can pass 1, where the fade 1 - t would turn negative
    // and swing the wrong way.
    if (t >= 1.0f) return 0.0f;
    // vibrato counts half swings. With vibrato 2 and elasticity 0.5, t = 0.25 gives 1 * 0.75 =
    // 0.75, and t = 0.75 gives -1 * 0.5 * 0.25 = -0.125.
    float s = std::sin(Pi * static_cast<float>(vibrato) * t);
    if (s < 0.0f) s *= elasticity;
    return s * (1.0f - t);
}

Tween Punch(GameObject& owner, Vec3Get get, Vec3Set set, Vec3 strength, float duration, int vibrato, float elasticity) {
    // The share is read now and captured with the strength, so changing it later leaves this punch
    // as it is.
    strength = strength * TweenSystem::Current().PunchShare;
    auto start = std::make_shared<Vec3>();
    // Zero half swings would make the sine zero throughout and the punch invisible.
    vibrato = std::max(1, vibrato);
    elasticity = Mathf::Clamp01(elasticity);
    auto core = NewCore(duration, &owner);
    // The shape carries its own fade, so it needs plain time in place of TweenCore's default
    // OutQuad.
    core->ease = Ease::Linear;
    core->begin = [start, get = std::move(get)] { *start = get(); };
    core->apply = [start, set = std::move(set), strength, vibrato, elasticity](float eased, int) {
        set(*start + strength * PunchShape(eased, vibrato, elasticity));
    };
    return TweenSystem::Current().Add(std::move(core));
}

Tween Shake(GameObject& owner, Vec3Get get, Vec3Set set, float duration, Vec3 strength, int vibrato) {
    struct State {
        Vec3 start;
        std::vector<Vec3> points;  // offsets at evenly spaced times; first and last are zero
    };
    auto state = std::make_shared<State>();
    // vibrato is points per second here: 10 over 0.25 seconds gives 2.5, rounded up to 3. At least
    // one point remains, so even a very short shake has somewhere to go.
    const int interior = std::max(1, static_cast<int>(std::ceil(std::max(1, vibrato) * std::max(0.0f, duration))));
    // One draw from the Runtime's generator seeds this shake's own sequence.
    Random rng(Runtime::Current().Rng().Next());
    // Like PunchShare, this is fixed at creation, because the offsets are drawn from the scaled
    // strength right below.
    strength = strength * TweenSystem::Current().ShakeShare;
    state->points.push_back({});
    for (int i = 0; i < interior; ++i) {
        // Braces evaluate left to right, so the draws go x, y, z and one seed gives one shake. An
        // axis with zero strength still uses its draw.
        state->points.push_back({strength.x * rng.Range(-1.0f, 1.0f), strength.y * rng.Range(-1.0f, 1.0f),
                                 strength.z * rng.Range(-1.0f, 1.0f)});
    }
    state->points.push_back({});
    auto core = NewCore(duration, &owner);
    core->ease = Ease::Linear;
    core->begin = [state, get = std::move(get)] { state->start = get(); };
    core->apply = [state, set = std::move(set)](float eased, int) {
        // Puts back the exact start at both ends, and also guards the indexing below: at 1 the
        // index i + 1 would lie past the last point, and a negative value cannot become an index.
        if (eased >= 1.0f || eased <= 0.0f) {
            set(state->start);
            return;
        }
        // With 5 interior points there are 7 points and 6 segments: eased 0.25 gives x = 1.5, so
        // the offset is halfway between points 1 and 2, then faded to 0.75 of its size.
        const float x = eased * static_cast<float>(state->points.size() - 1);
        const auto i = static_cast<std::size_t>(x);
        const Vec3 offset = Mix(state->points[i], state->points[i + 1], x - static_cast<float>(i));
        set(state->start + offset * (1.0f - eased));
    };
    return TweenSystem::Current().Add(std::move(core));
}

// Pairs a read and a write of the same property in the same space, so a start value is never
// applied in another space.
struct TransformAccess {
    Vec3Get get;
    Vec3Set set;
};

TransformAccess WorldPosition(Transform& t) {
    return {[&t] { return t.Position(); }, [&t](Vec3 v) { t.SetPosition(v); }};
}
TransformAccess LocalPosition(Transform& t) {
    return {[&t] { return t.LocalPosition(); }, [&t](Vec3 v) { t.SetLocalPosition(v); }};
}
TransformAccess LocalScale(Transform& t) {
    return {[&t] { return t.LocalScale(); }, [&t](Vec3 v) { t.SetLocalScale(v); }};
}
TransformAccess LocalEuler(Transform& t) {
    return {[&t] { return t.LocalEulerAngles(); }, [&t](Vec3 v) { t.SetLocalEulerAngles(v); }};
}

}  // namespace

// Transform tweens capture the transform by reference: the owner check in the
// system guarantees that it is alive whenever they run.
Tween Move(Transform& target, Vec3 to, float duration) {
    auto a = WorldPosition(target);
    return ValueTween<Vec3>(&target.Owner(), a.get, a.set, to, duration);
}

Tween LocalMove(Transform& target, Vec3 to, float duration) {
    auto a = LocalPosition(target);
    return ValueTween<Vec3>(&target.Owner(), a.get, a.set, to, duration);
}

Tween Scale(Transform& target, Vec3 to, float duration) {
    auto a = LocalScale(target);
    return ValueTween<Vec3>(&target.Owner(), a.get, a.set, to, duration);
}

Tween Scale(Transform& target, float to, float duration) {
    // All three axes are driven, z included.
    return Scale(target, Vec3{to, to, to}, duration);
}

Tween Rotate(Transform& target, Vec3 eulerTo, float duration) {
    auto a = LocalEuler(target);
    // Angles are mixed per component, with no search for the shorter way round: a start read as
    // 350 going to 10 passes through 180.
    return ValueTween<Vec3>(&target.Owner(), a.get, a.set, eulerTo, duration);
}

Tween Float(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
    // No owner is attached, so whatever the callbacks capture must outlive the tween unless the
    // caller uses SetOwner or kills it.
    return ValueTween<float>(nullptr, std::move(getter), std::move(setter), to, duration);
}

Tween Vector(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 to, float duration) {
    return ValueTween<Vec3>(nullptr, std::move(getter), std::move(setter), to, duration);
}

Tween Color(std::function<Engine::Color()> getter, std::function<void(Engine::Color)> setter, Engine::Color to,
            float duration) {
    return ValueTween<Engine::Color>(nullptr, std::move(getter), std::move(setter), to, duration);
}

Tween Fade(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
    return Float(std::move(getter), std::move(setter), to, duration);
}

Tween PunchPosition(Transform& target, Vec3 strength, float duration, int vibrato, float elasticity) {
    // Punches and shakes of position work in local space, so they follow a moving parent and the
    // strength is measured in the parent's units.
    auto a = LocalPosition(target);
    return Punch(target.Owner(), a.get, a.set, strength, duration, vibrato, elasticity);
}

Tween PunchScale(Transform& target, Vec3 strength, float duration, int vibrato, float elasticity) {
    auto a = LocalScale(target);
    return Punch(target.Owner(), a.get, a.set, strength, duration, vibrato, elasticity);
}

Tween PunchRotation(Transform& target, Vec3 strength, float duration, int vibrato, float elasticity) {
    // Here the strength is in the units of the Euler angles, added per component to the starting
    // rotation.
    auto a = LocalEuler(target);
    return Punch(target.Owner(), a.get, a.set, strength, duration, vibrato, elasticity);
}

Tween ShakePosition(Transform& target, float duration, Vec3 strength, int vibrato) {
    auto a = LocalPosition(target);
    return Shake(target.Owner(), a.get, a.set, duration, strength, vibrato);
}

Tween ShakeScale(Transform& target, float duration, Vec3 strength, int vibrato) {
    auto a = LocalScale(target);
    return Shake(target.Owner(), a.get, a.set, duration, strength, vibrato);
}

Tween ShakeRotation(Transform& target, float duration, Vec3 strength, int vibrato) {
    auto a = LocalEuler(target);
    return Shake(target.Owner(), a.get, a.set, duration, strength, vibrato);
}

int KillAll(GameObject& owner, bool complete) {
    Runtime* rt = Runtime::CurrentOrNull();
    // Of is used instead of Current, which would add a system just to find nothing in it. Without
    // a Runtime or a tween system the answer is 0, so callers need not check first.
    TweenSystem* s = rt ? TweenSystem::Of(*rt) : nullptr;
    return s ? s->KillAll(owner, complete) : 0;
}

}  // namespace Quorvel::Engine::Tweens
