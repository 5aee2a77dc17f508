#pragma once
// A round bumper: throws the ball away from its centre.

#include "gimmicks/GimmickParent.h"

namespace Quorvel {

class RoundGimmick : public GimmickParent {
public:
    Engine::Ref<Engine::GameObject> Anchor;
    Engine::Ref<Engine::GameObject> Center;

    void OnBounce(Engine::Transform& other, int index) override;
};

}  // namespace Quorvel
