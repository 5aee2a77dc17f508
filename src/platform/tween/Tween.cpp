/*
 * Turns each handle call into a fresh lookup of the id in the current Runtime's TweenSystem, then
 * edits the found state directly or passes it to the system. No pointer is kept between calls, so
 * a handle whose tween has ended finds nothing and the call has no effect.
 */
#include "platform/tween/Tween.h"

#include "platform/core/Runtime.h"
#include "platform/tween/TweenSystem.h"

namespace Quorvel::Engine {

namespace {
// Null without a runtime or a tween system; a handle call never creates either.
TweenSystem* CurrentSystem() {
    Runtime* rt = Runtime::CurrentOrNull();
    return rt ? TweenSystem::Of(*rt) : nullptr;
}
}  // namespace

TweenCore* Tween::Resolve() const {
    // Id 0 marks a default-constructed handle; real ids count from 1.
    if (id == 0) return nullptr;
    TweenSystem* s = CurrentSystem();
    return s ? s->Find(id) : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
    if (TweenCore* c = Resolve()) {
        c->ease = ease;
        // A curve takes precedence over the ease when a pose is applied, so leaving it set would
        // make this call ineffective.
        c->curve.reset();
    }
    return *this;
}

Tween& Tween::SetCurve(AnimationCurve curve) {
    if (TweenCore* c = Resolve()) c->curve = std::move(curve);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Elapsed time includes the delay, so changing it on a running tween shifts its position.
    if (TweenCore* c = Resolve()) c->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (TweenCore* c = Resolve()) {
        // Any negative count becomes -1, and 0 becomes 1.
        c->loops = count < 0 ? -1 : std::max(1, count);
        c->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (TweenCore* c = Resolve()) c->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetOwner(GameObject& owner) {
    if (TweenCore* c = Resolve()) {
        c->owner = Ref<GameObject>(owner);
        // Tells a tween that lost its owner from one that never had any; the Ref alone is empty in
        // both cases.
        c->hasOwner = true;
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    if (TweenCore* c = Resolve()) c->onComplete = std::move(fn);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (TweenCore* c = Resolve()) c->onUpdate = std::move(fn);
    return *this;
}

void Tween::Kill(bool complete) {
    // Resolve has just succeeded through the same system, so the pointer is not null here.
    if (TweenCore* c = Resolve()) CurrentSystem()->Kill(*c, complete);
}

void Tween::Complete() {
    if (TweenCore* c = Resolve()) CurrentSystem()->Complete(*c);
}

void Tween::Pause() {
    if (TweenCore* c = Resolve()) c->paused = true;
}

void Tween::Play() {
    if (TweenCore* c = Resolve()) c->paused = false;
}

bool Tween::IsAlive() const {
    return Resolve() != nullptr;
}

bool Tween::IsPlaying() const {
    const TweenCore* c = Resolve();
    return c && !c->paused;
}

float Tween::Progress() const {
    const TweenCore* c = Resolve();
    return c ? CurrentSystem()->Progress(*c) : 0.0f;
}

void Tween::Goto(float p) {
    if (TweenCore* c = Resolve()) CurrentSystem()->Goto(*c, p);
}

}  // namespace Quorvel::Engine
