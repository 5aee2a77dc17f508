#pragma once
// Base of all behaviour attached to a GameObject. The engine calls the hooks
// below only while the owner is active in the hierarchy (and, for the per-frame
// hooks, while the component is enabled):
//   Awake        once, when the object is created active or first activated
//   OnEnable     on every activation (after Awake the first time)
//   Start        once, before the first Update or FixedUpdate
//   FixedUpdate  each physics step;  Update each frame;  LateUpdate after Update
//   OnDisable    on every deactivation, and before OnDestroy
//   OnDestroy    once, at the end of the frame in which Destroy was called
// Contact hooks are delivered after each physics step, before Update.

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Subscription.h"

namespace Quorvel::Engine {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;

/// Per-frame hooks a component class overrides. The scene walks only the
/// components that have a hook in that hook's phase (see ComponentHooksOf).
enum ComponentHook : std::uint8_t {
    HookEarlyUpdate = 1,
    HookFixedUpdate = 2,
    HookUpdate = 4,
    HookLateUpdate = 8,
    HookAll = 15,
};

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& Owner() const { return *owner; }
    Transform& GetTransform() const;

    bool Enabled() const { return enabled; }
    /// A disabled component gets no per-frame hooks; OnEnable/OnDisable run on change.
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;
    bool IsDestroying() const { return destroying; }
    /// Removes this component at the end of the frame (OnDisable now if it was running).
    void Destroy();

    template <class T>
    T* GetComponent() const;

    // Routines: owned by this component; stopped when its object is deactivated or
    // destroyed, or through the handle. Starting one on an inactive object logs an
    // error and returns an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    // Subscriptions: run until this component is destroyed or the handle is disposed.
    Subscription EveryFrame(std::function<void()> fn);
    Subscription EveryLateFrame(std::function<void()> fn);
    Subscription Every(double seconds, std::function<void()> fn, TimeKind kind = TimeKind::Game);

    // Hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    /// Each frame right after input is read, before the frame's physics steps,
    /// from the frame after Start on: input read here acts in the first physics
    /// step after the poll (input read in Update acts only in the next frame's steps).
    virtual void EarlyUpdate() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnCollisionEnter(const Collision2D&) {}
    virtual void OnCollisionStay(const Collision2D&) {}
    virtual void OnCollisionExit(const Collision2D&) {}
    virtual void OnTriggerEnter(Collider2D&) {}
    virtual void OnTriggerStay(Collider2D&) {}
    virtual void OnTriggerExit(Collider2D&) {}
    virtual void OnApplicationFocus(bool) {}
    /// Engine-facing: the owner's physics layer changed (colliders refilter).
    virtual void OnLayerChanged() {}

private:
    friend class GameObject;
    friend class Scene;

    GameObject* owner = nullptr;   // set by GameObject::Attach; the owner outlives its components
    std::uint8_t hooks = HookAll;  // ComponentHook bits, set by AddComponent from the class
    /// Places in the scene's phase lists (-1: not listed); kept by the Scene.
    int slots[5] = {-1, -1, -1, -1, -1};
    bool enabled = true;
    bool awoken = false;
    bool enabledHookRan = false;  // OnEnable ran without a matching OnDisable
    bool started = false;
    bool destroying = false;
    bool destroyedHookRan = false;
};

/// The per-frame hooks class T overrides, found at compile time: a hook that T
/// does not override still has Component's own type of member pointer.
template <class T>
constexpr std::uint8_t ComponentHooksOf() {
    std::uint8_t m = 0;
    if constexpr (!std::is_same_v<decltype(&T::EarlyUpdate), void (Component::*)()>) m |= HookEarlyUpdate;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) m |= HookFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) m |= HookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) m |= HookLateUpdate;
    return m;
}

}  // namespace Quorvel::Engine
