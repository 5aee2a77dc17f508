#pragma once
// Generic single-instance base for a component T (T derives NIMSingleton<T>).
// SetAsSingleton(this, keep) claims Instance when it is empty; a later
// instance on another object destroys its own object. With `keep` set the
// caller's object is marked to survive scene loads either way.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Quorvel {

template <class T>
class NIMSingleton : public Engine::Component {
public:
    static T* Instance() { return instance.Get(); }

protected:
    void SetAsSingleton(T* self, bool doNotDestroyOnLoad) {
        T* current = instance.Get();
        if (!current) {
            instance = Engine::Ref<T>(self);
        } else if (current != self && &current->Owner() != &Owner()) {
            Owner().Destroy();
        }
        if (doNotDestroyOnLoad) Owner().DontDestroyOnLoad();
    }

private:
    static inline Engine::Ref<T> instance;
};

}  // namespace Quorvel
