/*
 * Switches a component on and off, queues its removal and ties routines and subscriptions to its
 * life. The owner's scene takes the requests for Start and destruction, and that scene's Runtime
 * holds the routine and subscription lists. Destroy and the subscription methods use owner
 * unchecked, so they need an attached component.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"

namespace Quorvel::Engine {

Component::~Component() = default;

Transform& Component::GetTransform() const {
    return owner->GetTransform();
}

bool Component::IsActiveAndEnabled() const {
    return enabled && !destroying && owner && owner->ActiveInHierarchy();
}

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    // Before Awake, or on an inactive object, only the flag is stored and no hook runs.
    if (!owner || !owner->ActiveInHierarchy() || destroying || !awoken) return;
    if (value && !enabledHookRan) {
        enabledHookRan = true;
        OnEnable();
        if (!started) owner->GetScene().QueueStart(*this);
    } else if (!value && enabledHookRan) {
        // Cleared before the hook, so a Destroy called inside OnDisable does not run OnDisable
        // again.
        enabledHookRan = false;
        OnDisable();
    }
}

void Component::Destroy() {
    if (destroying) return;
    if (enabledHookRan) {
        enabledHookRan = false;
        OnDisable();
    }
    // Routines and subscriptions are ended after OnDisable has run, so those that OnDisable itself
    // adds are ended too.
    destroying = true;
    owner->ForgetLookups();
    Runtime& rt = owner->GetScene().GetRuntime();
    rt.Routines().StopAllOwnedBy(Handle());
    rt.Subscriptions().DisposeOwnedBy(Handle());
    owner->GetScene().QueueDestroy(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // The component's own enabled flag is not checked: a disabled component on an active object
    // can start routines.
    if (!owner || !owner->ActiveInHierarchy() || destroying) {
        Log::Error("Routine", "cannot start a routine on '{}': its object is inactive",
                   owner ? owner->Name() : std::string("(detached)"));
        return {};
    }
    return owner->GetScene().GetRuntime().Routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle& handle) {
    if (handle.IsEmpty()) return;
    // Goes through the current Runtime, not owner; without one, the handle is still emptied.
    if (Runtime* rt = Runtime::CurrentOrNull()) rt->Routines().Stop(handle.Id());
    handle.Reset();
}

void Component::StopAllRoutines() {
    owner->GetScene().GetRuntime().Routines().StopAllOwnedBy(Handle());
}

Subscription Component::EveryFrame(std::function<void()> fn) {
    return Subscription(owner->GetScene().GetRuntime().Subscriptions().AddEveryFrame(
        this, SubscriptionList::Phase::Update, std::move(fn)));
}

Subscription Component::EveryLateFrame(std::function<void()> fn) {
    return Subscription(owner->GetScene().GetRuntime().Subscriptions().AddEveryFrame(
        this, SubscriptionList::Phase::LateUpdate, std::move(fn)));
}

Subscription Component::Every(double seconds, std::function<void()> fn, TimeKind kind) {
    return Subscription(owner->GetScene().GetRuntime().Subscriptions().AddInterval(this, seconds, kind, std::move(fn)));
}

}  // namespace Quorvel::Engine
