#pragma once
// A cannon's catching zone: the ball, plain or piercing, entering it is handed
// to the gimmick as zone 0. The gimmick must be authored.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider2D.h"

namespace Quorvel {

class GimmickParent;

class GimmickMagnet : public Engine::Component {
public:
    GimmickMagnet() = default;
    explicit GimmickMagnet(Engine::Ref<GimmickParent> parent) : parent(parent) {}

    void Awake() override;
    void OnTriggerEnter(Engine::Collider2D& other) override;

private:
    Engine::Ref<GimmickParent> parent;
};

}  // namespace Quorvel
