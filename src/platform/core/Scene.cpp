/*
 * Creates, ticks and destroys the objects of a Runtime. Register gives a component a slot in the
 * list of each per-frame hook it has, and the phases walk those lists by index. Destruction is
 * deferred: objects and components are queued, and FlushDestroyed later runs OnDestroy, empties
 * the slots, frees the memory and closes the holes. Starts and postponed activations are queued as
 * handles, because their targets may be gone when the queue runs.
 */
#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/Runtime.h"

namespace Quorvel::Engine {

namespace {
bool ShouldTick(const Component* c) {
    return c && c->Enabled() && !c->IsDestroying() && c->Owner().ActiveInHierarchy();
}
}  // namespace

Scene::~Scene() {
    // Shut down like a final unload: disable and destroy everything that is left.
    for (GameObject* r : std::vector<GameObject*>(roots)) r->Destroy();
    // Must run in the destructor body, while the lists and queues that OnDestroy hooks may still
    // change are alive.
    FlushDestroyed();
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& o = *owned;
    objects.push_back(std::move(owned));
    if (parent) {
        o.transform.parent = parent;
        parent->children.push_back(&o.transform);
        o.activeInHierarchy = parent->Owner().ActiveInHierarchy();
    } else {
        AddRoot(o);
        o.activeInHierarchy = true;
    }
    if (Constructing()) NoteConstructed(o);
    return o;
}

Scene::ConstructionScope::ConstructionScope(Scene& s) : scene(s) {
    ++scene.constructionDepth;
}

Scene::ConstructionScope::~ConstructionScope() {
    if (--scene.constructionDepth > 0) return;
    std::vector<ObjectHandle> built;
    // Taken out after the depth reached zero, so a hook below can open a scope of its own and fill
    // a fresh list without disturbing this loop.
    built.swap(scene.constructed);
    for (ObjectHandle h : built) {
        auto* o = static_cast<GameObject*>(Object::Resolve(h));
        if (o && o->ActiveInHierarchy()) o->RunActivationHooks();
    }
}

void Scene::NoteConstructed(GameObject& o) {
    constructed.push_back(o.Handle());
}

// Walks with an explicit stack, pushing in reverse so the first child is popped first: roots A
// (children A1, A2) and B are visited as A, A1, A2, B. An inactive object hides its whole subtree.
GameObject* Scene::Find(std::string_view name) const {
    std::vector<const GameObject*> stack(roots.rbegin(), roots.rend());
    while (!stack.empty()) {
        const GameObject* o = stack.back();
        stack.pop_back();
        if (!o->ActiveInHierarchy()) continue;
        if (o->Name() == name) return const_cast<GameObject*>(o);
        const auto& ch = o->GetTransform().Children();
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(&(*it)->Owner());
    }
    return nullptr;
}

void Scene::AddRoot(GameObject& o) {
    roots.push_back(&o);
}

void Scene::RemoveRoot(GameObject& o) {
    roots.erase(std::remove(roots.begin(), roots.end(), &o), roots.end());
}

int Scene::RootIndex(const GameObject& root) const {
    auto it = std::find(roots.begin(), roots.end(), &root);
    return it == roots.end() ? -1 : static_cast<int>(it - roots.begin());
}

void Scene::SetRootIndex(GameObject& root, int index) {
    RemoveRoot(root);
    // The index counts places after the removal: moving A to 1 in A, B, C gives B, A, C. Too large
    // an index puts the root last.
    index = std::clamp(index, 0, static_cast<int>(roots.size()));
    roots.insert(roots.begin() + index, &root);
}

void Scene::Register(Component& c) {
    auto add = [&c, this](PhaseList list) {
        c.slots[list] = static_cast<int>(lists[list].size());
        lists[list].push_back(&c);
    };
    add(AllComponents);
    if (c.hooks & HookEarlyUpdate) add(EarlyList);
    if (c.hooks & HookFixedUpdate) add(FixedList);
    if (c.hooks & HookUpdate) add(UpdateList);
    if (c.hooks & HookLateUpdate) add(LateList);
}

// Leaves null instead of erasing, so a phase loop that is running skips nothing and the slots of
// other components stay right. The slot becomes -1, which makes a second call harmless.
void Scene::Unlist(Component& c) {
    for (int list = 0; list < ListCount; ++list) {
        if (c.slots[list] >= 0) lists[list][static_cast<std::size_t>(c.slots[list])] = nullptr;
        c.slots[list] = -1;
    }
    componentsHaveHoles = true;
}

// Closes the holes in place and keeps the order: A, null, C becomes A, C, and C's slot goes from 2
// to 1. Must not run during a phase, whose index loop would then skip components.
void Scene::CompactLists() {
    for (int list = 0; list < ListCount; ++list) {
        std::vector<Component*>& v = lists[list];
        std::size_t kept = 0;
        for (Component* c : v) {
            if (!c) continue;
            c->slots[list] = static_cast<int>(kept);
            v[kept++] = c;
        }
        v.resize(kept);
    }
}

void Scene::QueueStart(Component& c) {
    pendingStart.push_back(c.Handle());
}

void Scene::RunPendingStarts() {
    if (pendingStart.empty()) return;
    std::vector<ObjectHandle> queue;
    // Swapped out so that components queued by a Start below wait for the next call.
    queue.swap(pendingStart);
    for (ObjectHandle h : queue) {
        auto* c = static_cast<Component*>(Object::Resolve(h));
        // Switched off or deactivated since it was queued: its next OnEnable queues it again.
        if (!c || c->started || !ShouldTick(c)) continue;
        // Set before the call, so a component queued again during its own Start does not start
        // twice.
        c->started = true;
        c->Start();
    }
    // Reuses the queue's storage when nothing was queued meanwhile.
    if (pendingStart.empty()) {
        queue.clear();
        pendingStart.swap(queue);
    }
}

// Index loops: hooks may add components (appended; they wait for Start) or remove them (nulled).
template <class Hook>
void Scene::RunPhase(PhaseList list, Hook hook) {
    const std::vector<Component*>& v = lists[list];
    for (std::size_t i = 0; i < v.size(); ++i) {
        // Fetched through the vector on each turn, since a hook that adds a component may make it
        // reallocate.
        Component* c = v[i];
        if (ShouldTick(c) && c->started) hook(*c);
    }
}

void Scene::EarlyUpdate() {
    RunPhase(EarlyList, [](Component& c) { c.EarlyUpdate(); });
}

void Scene::FixedUpdate() {
    RunPhase(FixedList, [](Component& c) { c.FixedUpdate(); });
}

void Scene::Update() {
    RunPhase(UpdateList, [](Component& c) { c.Update(); });
}

void Scene::LateUpdate() {
    RunPhase(LateList, [](Component& c) { c.LateUpdate(); });
}

void Scene::BroadcastFocus(bool focused) {
    const std::vector<Component*>& components = lists[AllComponents];
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i];
        // Unlike the frame phases, this also reaches components that are disabled or have not
        // started yet.
        if (c && c->awoken && !c->IsDestroying() && c->Owner().ActiveInHierarchy()) c->OnApplicationFocus(focused);
    }
}

void Scene::DestroyNonPersistent() {
    for (GameObject* r : std::vector<GameObject*>(roots)) {
        if (!r->IsPersistent()) r->Destroy();
    }
}

void Scene::QueueDestroy(GameObject& o) {
    destroyQueue.push_back(&o);
}

void Scene::QueueDestroy(Component& c) {
    componentDestroyQueue.push_back(&c);
}

// Takes the subtree's components off the phase lists; the memory is freed later, through
// pendingDelete. An OnDestroy hook may have queued one of these components after the queue was
// swapped out, and left there it would be a dangling pointer in the next round.
void Scene::DeleteTree(GameObject& o) {
    for (const auto& c : o.components) {
        Unlist(*c);
        if (!componentDestroyQueue.empty()) std::erase(componentDestroyQueue, c.get());
    }
    for (Transform* child : o.transform.children) DeleteTree(child->Owner());
}

void Scene::FlushDestroyed() {
    // OnDestroy may destroy more objects: loop until both queues stay empty.
    while (!destroyQueue.empty() || !componentDestroyQueue.empty()) {
        std::vector<Component*> compQueue;
        compQueue.swap(componentDestroyQueue);
        for (Component* c : compQueue) {
            if (c->Owner().destroying) continue;  // goes with its object below
            if (c->awoken) c->OnDestroy();
            Unlist(*c);
            GameObject& owner = c->Owner();
            auto& list = owner.components;
            list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }),
                       list.end());
            owner.ForgetLookups();
        }

        std::vector<GameObject*> objQueue;
        objQueue.swap(destroyQueue);
        // The hooks of the whole batch run before any of its objects is freed, so an OnDestroy can
        // still reach the others.
        for (GameObject* o : objQueue) {
            // OnDestroy for the whole subtree, parents first.
            std::vector<GameObject*> stack{o};
            while (!stack.empty()) {
                GameObject* cur = stack.back();
                stack.pop_back();
                for (const auto& c : std::vector<Component*>([&] {
                         std::vector<Component*> v;
                         for (const auto& p : cur->components) v.push_back(p.get());
                         return v;
                     }())) {
                    // When a parent and its child are both queued, the child is walked twice; the
                    // flag keeps its OnDestroy to one call.
                    if (c->awoken && !c->destroyedHookRan) {
                        c->destroyedHookRan = true;
                        c->OnDestroy();
                    }
                }
                for (Transform* ch : cur->transform.children) stack.push_back(&ch->Owner());
            }
        }
        for (GameObject* o : objQueue) {
            DeleteTree(*o);
            if (o->transform.parent)
                o->transform.DetachFromParent();
            else
                RemoveRoot(*o);
            o->pendingDelete = true;
            std::vector<GameObject*> stack{o};
            while (!stack.empty()) {
                GameObject* cur = stack.back();
                stack.pop_back();
                cur->pendingDelete = true;
                for (Transform* ch : cur->transform.children) stack.push_back(&ch->Owner());
            }
            componentsHaveHoles = true;
        }
        // Frees the batch only after the loop, because a queued child still needs its parent's
        // memory when it detaches from it.
        std::erase_if(objects, [](const std::unique_ptr<GameObject>& p) { return p->pendingDelete; });
    }
    if (componentsHaveHoles) {
        CompactLists();
        componentsHaveHoles = false;
    }
}

}  // namespace Quorvel::Engine
