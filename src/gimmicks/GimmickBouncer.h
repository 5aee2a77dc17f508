#pragma once
// A gimmick's bounce zone: a ball or clone entering it is handed to the
// gimmick (OnBounce with the zone's index) and reported as a bound gimmick;
// a weapon touching it solidly is handed over without the report.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider2D.h"

namespace Quorvel {

class GimmickParent;

class GimmickBouncer : public Engine::Component {
public:
    GimmickBouncer() = default;
    /// A null parent means the gimmick on this object or its nearest ancestor.
    GimmickBouncer(Engine::Ref<GimmickParent> parent, int index) : parent(parent), index(index) {}

    int Index() const { return index; }

    void Awake() override;
    void OnTriggerEnter(Engine::Collider2D& other) override;
    void OnCollisionEnter(const Engine::Collision2D& collision) override;

private:
    /// A ball with several colliders enters once per step, not once per collider.
    bool IsRepeat(const Engine::GameObject& object);

    Engine::Ref<GimmickParent> parent;
    Engine::Ref<Engine::Collider2D> collider2d;
    int index = 0;
    Engine::ObjectHandle lastObject;
    double lastStepTime = -1.0;
};

}  // namespace Quorvel
