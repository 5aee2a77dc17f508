#pragma once
// A fan's wind zone: every physics step, whatever stays inside is handed to
// the fan on the parent object (which blows only balls).

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider2D.h"

namespace Quorvel {

class GimmickParent;

class FanTrigger : public Engine::Component {
public:
    int Index = 0;

    void OnTriggerStay(Engine::Collider2D& other) override;

private:
    Engine::Ref<GimmickParent> parent;  // looked up on the parent object on first use
};

}  // namespace Quorvel
