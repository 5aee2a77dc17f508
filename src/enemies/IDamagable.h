#pragma once
// Something an attack breaks. The attacker's transform is passed along for
// the break (effects, cell break); it may be null when the attack has no object.

namespace Quorvel::Engine {
class Transform;
}

namespace Quorvel {

class IDamagable {
public:
    virtual void Damage(Engine::Transform* attacker) = 0;

protected:
    ~IDamagable() = default;
};

}  // namespace Quorvel
