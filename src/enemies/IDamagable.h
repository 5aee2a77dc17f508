#pragma once
// Something an attack breaks. The attacker's transform is passed along for
// the break (effects, cell break); it may be null when the attack has no object.

#include "platform/core/GameObject.h"

namespace Quorvel {

class IDamagable {
public:
    /// The first component of `object` that can be damaged, or null.
    static IDamagable* Of(const Engine::GameObject& object) {
        for (const auto& component : object.Components()) {
            if (component->IsDestroying()) continue;
            if (auto* found = dynamic_cast<IDamagable*>(component.get())) return found;
        }
        return nullptr;
    }

    virtual void Damage(Engine::Transform* attacker) = 0;

protected:
    ~IDamagable() = default;
};

}  // namespace Quorvel
