/*
 * Drives the life cycle of a scene node: attaching components, switching whole subtrees on and
 * off, and starting destruction. SetActive and Destroy change a flag and then call
 * RefreshActiveInHierarchy, which collects the affected objects, updates their flags and only then
 * runs component hooks. Hooks can re-enter this code, so per-component flags are set before the
 * matching call and conditions are tested again afterwards. Lists that are walked while hooks run
 * are copies, stacked in vectors that the Scene keeps. While the scene is constructing, activation
 * hooks are left to it through NoteConstructed.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"

namespace Quorvel::Engine {

// activeInHierarchy starts out false although activeSelf is true, so components attached before
// the first refresh get no Awake from Attach.
GameObject::GameObject(Scene& scene, std::string name) : scene(scene), name(std::move(name)) {}

// Components go first; the hierarchy pointers are not touched because the
// Scene frees whole subtrees at once.
GameObject::~GameObject() {
    // Cleared in the body, while the transform, name and other members still exist for component
    // destructors to use.
    components.clear();
}

void GameObject::Attach(std::unique_ptr<Component> owned) {
    Component& c = *owned;
    c.owner = this;
    components.push_back(std::move(owned));
    // A remembered null for this component's type would otherwise keep hiding it from
    // GetComponent.
    ForgetLookups();
    scene.Register(c);
    if (scene.Constructing()) {
        scene.NoteConstructed(*this);
        return;
    }
    // On an inactive object Awake waits for RunActivationHooks.
    if (!activeInHierarchy) return;
    // Set before the call, so that if Awake switches the object off and on again, the nested
    // RunActivationHooks does not call it a second time.
    c.awoken = true;
    c.Awake();
    // Awake may have disabled the component, deactivated the object or started destruction, and a
    // nested activation may already have run OnEnable, so all of it is tested now.
    if (c.enabled && activeInHierarchy && !c.destroying && !c.enabledHookRan) {
        c.enabledHookRan = true;
        c.OnEnable();
        scene.QueueStart(c);
    }
}

namespace {

/// A run of entries stacked at the end of a list the scene keeps (see Scene::hookComponents): this call's
/// entries are [first, last); nested calls stack theirs after it. The run is taken off when the call ends.
template <class T>
class StackedRun {
public:
    explicit StackedRun(std::vector<T>& list) : list(list), first(list.size()) {}
    // Also runs on early returns. If an outer run holds [0, 3) and a nested one [3, 5), ending the
    // nested one cuts the list back to 3.
    ~StackedRun() { list.resize(first); }
    // A copy's destructor would cut the list a second time, while the run may still be in use.
    StackedRun(const StackedRun&) = delete;
    StackedRun& operator=(const StackedRun&) = delete;
    std::size_t Begin() const { return first; }
    std::size_t End() const { return list.size(); }
    // Returns by value and by index, because a nested push can reallocate the list and invalidate
    // references.
    T At(std::size_t i) const { return list[i]; }

private:
    std::vector<T>& list;
    std::size_t first;
};

}  // namespace

void GameObject::RunActivationHooks() {
    StackedRun<Component*> run(scene.hookComponents);
    // Walks a copy because a hook may add components and reallocate the original; a component
    // added that way gets its hooks from Attach.
    for (const auto& c : components) scene.hookComponents.push_back(c.get());
    const std::size_t end = run.End();
    for (std::size_t i = run.Begin(); i < end; ++i) {
        Component* c = run.At(i);
        // An earlier hook may have switched the object off; the components left over are handled
        // at the next activation.
        if (!activeInHierarchy) return;
        if (c->destroying) continue;
        if (!c->awoken) {
            c->awoken = true;
            c->Awake();
        }
        if (c->enabled && !c->enabledHookRan && activeInHierarchy && !c->destroying) {
            c->enabledHookRan = true;
            c->OnEnable();
            // Re-enabling a component that has already started must not queue Start again.
            if (!c->started) scene.QueueStart(*c);
        }
    }
}

void GameObject::RunDeactivationHooks() {
    StackedRun<Component*> run(scene.hookComponents);
    for (const auto& c : components) scene.hookComponents.push_back(c.get());
    Runtime& rt = scene.GetRuntime();
    const std::size_t end = run.End();
    for (std::size_t i = run.Begin(); i < end; ++i) {
        Component* c = run.At(i);
        // Pairs OnDisable with an earlier OnEnable; a component that was never enabled gets
        // neither.
        if (c->enabledHookRan) {
            c->enabledHookRan = false;
            c->OnDisable();
        }
        // Applies to disabled components too, and comes after OnDisable so that routines started
        // in there are stopped as well.
        rt.Routines().StopAllOwnedBy(c->Handle());
    }
}

void GameObject::PropagateActive(bool parentActive) {
    // Sets flags only. Hooks are run separately, once the whole subtree is consistent.
    activeInHierarchy = parentActive && activeSelf && !destroying;
    for (Transform* child : transform.children) child->Owner().PropagateActive(activeInHierarchy);
}

// `wasActive` must be read before the caller changes activeSelf or the destroying flag, since it
// is the only record of the earlier state. A root counts as having an active parent.
void GameObject::RefreshActiveInHierarchy(bool wasActive) {
    const bool parentActive = transform.parent ? transform.parent->Owner().ActiveInHierarchy() : true;
    const bool nowActive = parentActive && activeSelf && !destroying;
    if (nowActive == wasActive) {
        // Still propagate: descendants may have been out of sync after a re-parent.
        PropagateActive(parentActive);
        return;
    }
    // Record which objects of the subtree change, then run their hooks. The walk runs no hook, so its list
    // is never in use twice; the changed objects are a stacked run, since hooks nest.
    StackedRun<GameObject*> changed(scene.activationChanged);
    std::vector<GameObject*>& stack = scene.activationWalk;
    stack.assign(1, this);
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        // The starting object is exempt because after SetActive(false) its own activeSelf is
        // already false, yet its subtree has to be collected.
        if (o != this && !o->activeSelf) continue;  // its subtree stays inactive either way
        scene.activationChanged.push_back(o);
        const auto& ch = o->transform.children;
        // Pushed in reverse so that the first child is popped first: children A, B go on as B, A,
        // and A's whole subtree comes out before B.
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(&(*it)->Owner());
    }
    // Has to precede the hooks, so that they see final flags across the subtree.
    PropagateActive(parentActive);
    const std::size_t end = changed.End();
    if (nowActive) {
        if (scene.Constructing()) {
            for (std::size_t i = changed.Begin(); i < end; ++i) scene.NoteConstructed(*changed.At(i));
            return;
        }
        for (std::size_t i = changed.Begin(); i < end; ++i) {
            // Tested again because a hook of an earlier object may have switched this one off.
            if (GameObject* o = changed.At(i); o->activeInHierarchy) o->RunActivationHooks();
        }
    } else {
        for (std::size_t i = changed.Begin(); i < end; ++i) changed.At(i)->RunDeactivationHooks();
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf == active) return;
    const bool wasActive = activeInHierarchy;
    // Under an inactive parent this flag is all that changes; hooks run once the ancestors become
    // active.
    activeSelf = active;
    RefreshActiveInHierarchy(wasActive);
}

void GameObject::OnParentChanged(bool becameRoot) {
    if (becameRoot)
        scene.AddRoot(*this);
    else
        scene.RemoveRoot(*this);
}

void GameObject::SetLayer(int newLayer) {
    if (layer == newLayer) return;
    layer = newLayer;
    // OnLayerChanged may add components, which would invalidate iterators into the member vector.
    std::vector<Component*> list;
    for (const auto& c : components) list.push_back(c.get());
    for (Component* c : list) c->OnLayerChanged();
}

void GameObject::SetLayerRecursively(int newLayer) {
    // Returns early when the layer already matches, but the children are still visited.
    SetLayer(newLayer);
    for (Transform* child : transform.children) child->Owner().SetLayerRecursively(newLayer);
}

void GameObject::MarkDestroying() {
    destroying = true;
    Runtime& rt = scene.GetRuntime();
    for (const auto& c : components) rt.Subscriptions().DisposeOwnedBy(c->Handle());
    // Flags the whole subtree before Destroy refreshes activity, so the refresh finds every object
    // in it inactive.
    for (Transform* child : transform.children) child->Owner().MarkDestroying();
}

void GameObject::Destroy() {
    // Makes a repeated call harmless. Descendants of a destroyed object stop here too, as they
    // already carry the flag.
    if (destroying) return;
    const bool wasActive = activeInHierarchy;
    MarkDestroying();
    RefreshActiveInHierarchy(wasActive);
    // Queued last, after OnDisable has run with the components still in place.
    scene.QueueDestroy(*this);
}

void GameObject::DontDestroyOnLoad() {
    GameObject& root = transform.Root().Owner();
    if (&root != this) Log::Warning("Scene", "DontDestroyOnLoad on '{}' keeps its root '{}' alive", name, root.name);
    // The flag is stored on the root alone, so calling this on a child keeps the entire tree.
    root.persistent = true;
}

bool GameObject::IsPersistent() const {
    // Reads the current root's flag, so the answer can change when the object is re-parented.
    return const_cast<Transform&>(transform).Root().Owner().persistent;
}

}  // namespace Quorvel::Engine
