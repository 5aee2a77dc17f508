#pragma once
// A stadium: a box with a half-disc at each end, made of one box and two
// circles on the same body. Its mass counts the overlap of those shapes once.
// Size is the full extent; the ends are round along Direction. A capsule
// shorter than it is wide is a circle.

#include "platform/physics/Collider2D.h"

namespace Quorvel::Engine {

enum class CapsuleDirection { Vertical, Horizontal };

class CapsuleCollider : public Collider2D {
public:
    CapsuleCollider() = default;
    CapsuleCollider(Vec2 size, CapsuleDirection direction) : size(size), direction(direction) {}

    Vec2 Size() const { return size; }
    void SetSize(Vec2 value);
    CapsuleDirection Direction() const { return direction; }
    void SetDirection(CapsuleDirection value);

protected:
    void Describe(const Affine2& toBody, std::vector<ShapePiece>& out) const override;
    bool AnalyticMass(const Affine2& toBody, MassProperties& out) const override;

private:
    struct Geometry {
        Vec2 center, axis, side;  // axis: along the round ends; side: across
        float radius = 0.0f;
        float straight = 0.0f;  // distance between the two circle centres
    };
    Geometry Measure(const Affine2& toBody) const;

    Vec2 size{0.5f, 1.0f};
    CapsuleDirection direction = CapsuleDirection::Vertical;
};

}  // namespace Quorvel::Engine
