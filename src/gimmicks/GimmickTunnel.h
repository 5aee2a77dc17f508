#pragma once
// One hole's mouth: the ball, plain or piercing, entering it starts the
// hole's transfer from this hole.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider2D.h"

namespace Quorvel {

class HoleGimmick;

class GimmickTunnel : public Engine::Component {
public:
    Engine::Ref<HoleGimmick> GimmickController;
    /// 0 or 1: which of the pair this is.
    int Index = 0;

    void OnTriggerEnter(Engine::Collider2D& other) override;
};

}  // namespace Quorvel
