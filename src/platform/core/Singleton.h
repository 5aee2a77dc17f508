#pragma once
// The single-instance convention for managers: the first instance claims the
// slot; a later instance on another object destroys its own object.
//
//   class AudioManager : public Component, public SingleInstance<AudioManager> {
//       void Awake() override { if (!ClaimInstance(this)) return; ... }
//   };

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Quorvel::Engine {

template <class T>
class SingleInstance {
public:
    /// The live instance, or nullptr.
    static T* Instance() { return instance.Get(); }
    static bool HasInstance() { return instance.Get() != nullptr; }

protected:
    /// True when `self` is (now) the instance. Otherwise self's object is destroyed.
    static bool ClaimInstance(T* self) {
        T* current = instance.Get();
        if (!current) {
            instance = Ref<T>(self);
            return true;
        }
        if (current == self) return true;
        if (&current->Owner() != &self->Owner()) self->Owner().Destroy();
        return false;
    }

private:
    static inline Ref<T> instance;
};

}  // namespace Quorvel::Engine
