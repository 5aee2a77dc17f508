#pragma once
// Which physics layers count as "the ball" for zones and walls: the main ball
// in normal play and while piercing.

#include "platform/core/GameObject.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/Collider2D.h"
#include "types/ELayer.h"

namespace Quorvel::BallLayers {

inline bool IsBall(int layer) {
    return layer == LayerIndex(ELayer::Ball) || layer == LayerIndex(ELayer::Pass);
}
inline bool Is(int layer, ELayer which) {
    return layer == LayerIndex(which);
}

/// The object a collider moves with: its body's object, else its own.
inline Engine::GameObject& MovingObject(const Engine::Collider2D& collider) {
    if (Engine::Body2D* body = collider.AttachedBody()) return body->Owner();
    return collider.Owner();
}

}  // namespace Quorvel::BallLayers
