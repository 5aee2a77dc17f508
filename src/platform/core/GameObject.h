#pragma once
// A named node of the scene: a Transform, an active flag, a physics layer and
// the components it owns. GameObjects are created and owned by their Scene;
// other code holds them through Ref<GameObject>.

#include <cassert>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace Quorvel::Engine {

class Scene;

class GameObject final : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string n) { name = std::move(n); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string t) { tag = std::move(t); }

    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }
    Scene& GetScene() const { return scene; }

    bool ActiveSelf() const { return activeSelf; }
    /// True when this object and all its ancestors are active and it is not being destroyed.
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    /// Immediate: components get OnEnable/OnDisable now; deactivation stops their routines.
    void SetActive(bool active);

    /// Physics layer index (see the physics module's layer table).
    int Layer() const { return layer; }
    void SetLayer(int newLayer);
    void SetLayerRecursively(int newLayer);

    /// Deferred to the end of the frame; the object is inactive from this call on.
    void Destroy();
    bool IsDestroying() const { return destroying; }
    /// Keeps this object's root alive when another scene's content is loaded.
    void DontDestroyOnLoad();
    bool IsPersistent() const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent: T must derive from Component");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        static_cast<Component&>(ref).hooks = ComponentHooksOf<T>();
        Attach(std::move(owned));
        return ref;
    }

    /// First component of type T (exact or derived) on this object, or nullptr.
    /// Answers are remembered per type until the object's components change, so a
    /// repeated look-up costs a short scan of pointers instead of dynamic_casts.
    template <class T>
    T* GetComponent() const {
        const void* key = &LookupKey<T>;
        for (const LookupEntry& e : lookups) {
            if (e.key == key) return static_cast<T*>(e.found);
        }
        T* found = nullptr;
        for (const auto& c : components) {
            if (c->IsDestroying()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) {
                found = t;
                break;
            }
        }
        lookups.push_back({key, const_cast<void*>(static_cast<const void*>(found))});
        return found;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        if (!GetComponent<T>()) return;  // the remembered answer says there is none
        for (const auto& c : components) {
            if (c->IsDestroying()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
    }
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    /// This object first, then descendants depth-first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform.Children()) {
            if (T* t = child->Owner().GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy) return;
        GetComponents<T>(out);
        for (Transform* child : transform.Children()) child->Owner().GetComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren<T>(out, includeInactive);
        return out;
    }
    /// This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform; t; t = t->Parent()) {
            if (T* c = t->Owner().GetComponent<T>()) return c;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    friend class Transform;
    friend class Scene;
    friend class Component;

    // One address per type, the key of remembered look-ups (no RTTI needed to compare).
    template <class T>
    static inline const char LookupKey = 0;
    struct LookupEntry {
        const void* key;
        void* found;  // a T* for the entry's type, or null
    };
    /// Forgets the remembered look-ups: a component was added, is being destroyed or was removed.
    void ForgetLookups() { lookups.clear(); }

    void Attach(std::unique_ptr<Component> component);
    void OnParentChanged(bool becameRoot);
    /// Recomputes activeInHierarchy for this subtree and runs the hooks of what changed.
    void RefreshActiveInHierarchy(bool wasActive);
    void PropagateActive(bool parentActive);
    void MarkDestroying();
    void RunActivationHooks();
    void RunDeactivationHooks();

    Scene& scene;
    std::string name;
    std::string tag;
    Transform transform{*this};
    std::vector<std::unique_ptr<Component>> components;
    mutable std::vector<LookupEntry> lookups;  // answers of GetComponent, per type
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool destroying = false;
    bool persistent = false;
    bool pendingDelete = false;
};

}  // namespace Quorvel::Engine

namespace Quorvel::Engine {
template <class T>
T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}
}  // namespace Quorvel::Engine
