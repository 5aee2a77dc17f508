#pragma once
// A circle; its radius scales with the larger of the object's x and y scales.

#include "platform/physics/Collider2D.h"

namespace Quorvel::Engine {

class CircleCollider : public Collider2D {
public:
    CircleCollider() = default;
    explicit CircleCollider(float radius) : radius(radius) {}

    float Radius() const { return radius; }
    void SetRadius(float value);

protected:
    void Describe(const Affine2& toBody, std::vector<ShapePiece>& out) const override;

private:
    float radius = 0.5f;
};

}  // namespace Quorvel::Engine
