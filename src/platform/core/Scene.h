#pragma once
// The object tree of a Runtime. The Scene owns every GameObject (and through
// them every Component) and runs their hooks in the frame phases that the
// Runtime calls. Scene content is replaced through the SceneManager; roots
// marked DontDestroyOnLoad survive that.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"

namespace Quorvel::Engine {

class Runtime;

class Scene {
public:
    explicit Scene(Runtime& runtime) : runtime(runtime) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Runtime& GetRuntime() const { return runtime; }

    /// A new active object; under `parent` when given (local pose zero).
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);

    /// While a scope is open, Awake/OnEnable of new objects and components wait
    /// until the outermost scope closes, so builders can configure components
    /// before their hooks run (as templates do).
    class ConstructionScope {
    public:
        explicit ConstructionScope(Scene& scene);
        ~ConstructionScope();
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;

    private:
        Scene& scene;
    };

    const std::vector<GameObject*>& Roots() const { return roots; }
    std::size_t ObjectCount() const { return objects.size(); }
    /// First active object with this name, searching depth-first from the roots.
    GameObject* Find(std::string_view name) const;

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (GameObject* r : roots) {
            if (T* t = r->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (GameObject* r : roots) r->GetComponentsInChildren<T>(out, includeInactive);
        return out;
    }

    // Frame phases, called by the Runtime.
    void RunPendingStarts();
    void EarlyUpdate();
    void FixedUpdate();
    void Update();
    void LateUpdate();
    /// Runs OnDestroy and frees everything destroyed this frame.
    void FlushDestroyed();
    void BroadcastFocus(bool focused);
    /// Destroys every root that is not persistent (deferred like Destroy).
    void DestroyNonPersistent();

    int RootIndex(const GameObject& root) const;
    void SetRootIndex(GameObject& root, int index);

private:
    friend class GameObject;
    friend class Component;

    // Phase lists: every component, then those that override each per-frame hook.
    enum PhaseList { AllComponents, EarlyList, FixedList, UpdateList, LateList, ListCount };
    template <class Hook>
    void RunPhase(PhaseList list, Hook hook);
    void Unlist(Component& c);
    void CompactLists();

    void AddRoot(GameObject& o);
    void RemoveRoot(GameObject& o);
    void Register(Component& c);
    void QueueStart(Component& c);
    void QueueDestroy(GameObject& o);
    void QueueDestroy(Component& c);
    bool Constructing() const { return constructionDepth > 0; }
    void NoteConstructed(GameObject& o);
    void DeleteTree(GameObject& o);

    Runtime& runtime;
    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<GameObject*> roots;
    // Registration (update) order; null where removed until the next compaction. Each
    // component knows its place in every list it is on (Component::slots).
    std::vector<Component*> lists[ListCount];
    // Components waiting for Start that could run it: enabled, on an active object. One that is
    // switched off first is dropped and queued again by the OnEnable that must come before it can run.
    std::vector<ObjectHandle> pendingStart;
    std::vector<GameObject*> destroyQueue;
    std::vector<Component*> componentDestroyQueue;
    std::vector<ObjectHandle> constructed;
    // Lists the activation hooks work on, kept so switching objects on and off allocates nothing once they
    // have grown. Hooks nest (an OnEnable switches another object on): each call stacks its run at the end
    // and takes it off when done (GameObject.cpp).
    std::vector<GameObject*> activationWalk;
    std::vector<GameObject*> activationChanged;
    std::vector<Component*> hookComponents;
    int constructionDepth = 0;
    bool componentsHaveHoles = false;
};

}  // namespace Quorvel::Engine
