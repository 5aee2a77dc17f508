#pragma once
// A kicker with one kicking face A-B: the ball is thrown straight off the face
// (along its outward normal) whatever direction it came from.

#include "gimmicks/GimmickParent.h"

namespace Quorvel {

class SlopeGimmick : public GimmickParent {
public:
    /// Punched on every kick.
    Engine::Ref<Engine::GameObject> Anchor;
    Engine::Ref<Engine::GameObject> PointA;
    Engine::Ref<Engine::GameObject> PointB;

    void OnBounce(Engine::Transform& other, int index) override;
    /// The outward normal of the face A-B in world space.
    Engine::Vec2 KickDirection() const;
};

}  // namespace Quorvel
